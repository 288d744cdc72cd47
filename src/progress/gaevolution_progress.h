#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/singleton.h"
#include "model/dog.h"
#include "progress/dog_passive_skill.h"
#include "progress/unlock_counter.h"

enum class AdoptState { Locked, Unlocked, Adopted };

/// The unique dog on the play field. Its keycode names a row of the unique-dog table, or is "0" or empty for none.
class EquipUniqueDog : public DogMotion {};

/// The adoption of unique dogs: their unlock conditions, adoption points and skills, and the one that is equipped.
///
/// The state is two maps that are saved as they stand. Reading an absent entry creates it, so the getters are not
/// const and shape the save. Callers save.
class GaevolutionProgress : public Singleton<GaevolutionProgress> {
public:
    /// The equipped keycode while no dog is equipped.
    static constexpr char kNoDog[] = "0";

    GaevolutionProgress() { initalize(); }

    /// Starts with a blank equipped dog and loads the save record.
    void initalize();

    std::map<std::string, std::string>& getList() { return entries_; }
    std::map<std::string, std::int64_t>& getUnlockConditionList() { return unlockCounters_; }

    AdoptState getAdoptState(const std::string& keycode);

    /// Adopting also enters the dog in the collection book, and saves the book.
    void setAdoptState(const std::string& keycode, AdoptState state);
    int getUnlockDogCount() const { return countDogsIn(AdoptState::Unlocked); }
    int getTakeDogCount() const { return countDogsIn(AdoptState::Adopted); }

    int getAdoptPoint(const std::string& keycode);
    void setAdoptPoint(const std::string& keycode, int points);
    void addAdoptPoint(const std::string& keycode, int points);

    /// Levels start at 1, and go by the keycode of the skill, not of its dog.
    int getSkillLevel(const std::string& skillKeycode);
    void setSkillLevel(const std::string& skillKeycode, int level);
    void addSkillLevel(const std::string& skillKeycode, int levels);

    std::int64_t getUDogOpenCondition(const std::string& keycode) { return unlockCounters_[keycode]; }
    void setUDogOpenCondition(const std::string& keycode, std::int64_t count) { unlockCounters_[keycode] = count; }
    void addUDogOpenCondition(const std::string& keycode, std::int64_t amount);
    void addUDogOpenCondition(UnlockCounter counter, std::int64_t amount);

    /// Whether the dog's condition is met now; if so, a locked dog becomes unlocked.
    bool checkUnlockCondition(const std::string& keycode);

    /// The same, but true at once for a dog that is no longer locked.
    bool checkUnlockDog(const std::string& keycode);

    /// Progress toward the condition in percent; it can pass 100.
    int getUDogOpenConditionRate(const std::string& keycode);

    /// Never empty, but replaced by every load: do not keep it.
    std::shared_ptr<EquipUniqueDog> getEquipDog() const { return equipDog_; }
    const std::string& getEquipUniqueDog();

    /// Puts the dog, or `kNoDog`, on a random spot of the field.
    void setEquipUniqueDog(const std::string& keycode);
    void loadEquipUniqueDogFromSaveData();

    /// The value of the equipped dog's passive skill if it is that one, else 0.
    std::int64_t checkEquipDogSkill(DogPassiveSkill skill);

    /// What a tap on the equipped dog pays; empty and 0 without one.
    std::string getEquipDogSkillMoneyType();
    int getEquipDogSkillMoneyReward();

    /// The adoption video's cool time, in seconds: its full length, and what is left (0 or less when it is over).
    static float getAdCoolTime() { return 60; }
    float getDt();
    void setDt(float seconds);
    void initializeDt() { setDt(getAdCoolTime()); }
    void updateCoolTime(float dt);

private:
    int integerEntry(const std::string& key, int firstValue);
    int countDogsIn(AdoptState state) const;
    std::int64_t unlockProgress(const std::string& keycode);

    std::map<std::string, std::string> entries_;
    std::map<std::string, std::int64_t> unlockCounters_;
    std::shared_ptr<EquipUniqueDog> equipDog_;
};

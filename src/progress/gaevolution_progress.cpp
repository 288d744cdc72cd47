/*
 * Keeps adoption states, points, skill levels and the video's cool time as text in one map, under
 * a keycode plus a suffix or under a fixed key, and turns them into numbers on each read. The
 * equipped dog exists twice, as entries in that map and as a live object on the field.
 * `setEquipUniqueDog` writes both, while `loadEquipUniqueDogFromSaveData` rebuilds the object from
 * the entries and so must run after they are filled. The skill queries start from the equipped
 * keycode and follow it through the dog and skill tables.
 */
#include "progress/gaevolution_progress.h"

#include "core/number_text.h"
#include "core/random.h"
#include "core/text.h"
#include "data/unique_dog_loader.h"
#include "data/unique_dog_skill_level_up_loader.h"
#include "data/unique_dog_skill_loader.h"
#include "model/dog_collection.h"
#include "model/saturate.h"
#include "progress/rule_hooks.h"

using vell_util::numberToString;
using vell_util::stringToDouble;
using vell_util::stringToInt;

namespace {

// The entries' keys, as the save file holds them.
constexpr char kStateSuffix[] = "_adopt_state";
// Changing a suffix or key would leave the values in existing saves unread.
constexpr char kPointSuffix[] = "_adopt_point";
constexpr char kLevelSuffix[] = "_level";
constexpr char kEquippedKey[] = "equip_unique_dog";
constexpr char kViewLeftKey[] = "Equip_IsViewLeft";
constexpr char kPosXKey[] = "Equip_PosX";
constexpr char kPosYKey[] = "Equip_PosY";
constexpr char kAdCoolTimeKey[] = "GaevolutionDoingAdCoolTime";

/// Reads without creating the entry.
std::string peek(const std::map<std::string, std::string>& entries, const std::string& key) {
    const auto found = entries.find(key);
    return found == entries.end() ? std::string() : found->second;
}

}  // namespace

void GaevolutionProgress::initalize() {
    // The object must exist before anything else runs, because the equip methods write through it
    // without a null check.
    equipDog_ = std::make_shared<EquipUniqueDog>();
    RuleHooks::getInstance()->load(SaveDataType::Gaevolution);
}

int GaevolutionProgress::integerEntry(const std::string& key, int firstValue) {
    // An entry that exists keeps its text; `firstValue` is stored only when the key is absent.
    return stringToInt(entries_.try_emplace(key, std::to_string(firstValue)).first->second);
}

AdoptState GaevolutionProgress::getAdoptState(const std::string& keycode) {
    return AdoptState{integerEntry(keycode + kStateSuffix, 0)};
}

void GaevolutionProgress::setAdoptState(const std::string& keycode, AdoptState state) {
    // The enumerator's number goes into the save, Locked as 0, Unlocked as 1 and Adopted as 2, so
    // reordering the enum would change what old saves mean.
    entries_[keycode + kStateSuffix] = std::to_string(static_cast<int>(state));
    if (state != AdoptState::Adopted) return;
    DogCollection::getInstance()->registUDog(keycode);
    // The book is a separate record, so it is saved here, while the state set above is still the
    // caller's to save.
    RuleHooks::getInstance()->save(SaveDataType::DogCollection);
}

int GaevolutionProgress::countDogsIn(AdoptState state) const {
    int count = 0;
    for (const auto& [position, dog] : UniqueDogLoader::getInstance()->getBundles()) {
        // Uses `peek` rather than `getAdoptState`, so that counting adds no entries for untouched
        // dogs and can stay const.
        if (AdoptState{stringToInt(peek(entries_, dog->getKeycode() + kStateSuffix))} == state) ++count;
    }
    return count;
}

int GaevolutionProgress::getAdoptPoint(const std::string& keycode) {
    return integerEntry(keycode + kPointSuffix, 0);
}

void GaevolutionProgress::setAdoptPoint(const std::string& keycode, int points) {
    entries_[keycode + kPointSuffix] = std::to_string(points);
}

void GaevolutionProgress::addAdoptPoint(const std::string& keycode, int points) {
    // The sum stops at the limit of the type instead of wrapping round to a negative count.
    setAdoptPoint(keycode, saturatedSum(getAdoptPoint(keycode), points));
}

int GaevolutionProgress::getSkillLevel(const std::string& skillKeycode) {
    return integerEntry(skillKeycode + kLevelSuffix, 1);
}

void GaevolutionProgress::setSkillLevel(const std::string& skillKeycode, int level) {
    entries_[skillKeycode + kLevelSuffix] = std::to_string(level);
}

void GaevolutionProgress::addSkillLevel(const std::string& skillKeycode, int levels) {
    setSkillLevel(skillKeycode, saturatedSum(getSkillLevel(skillKeycode), levels));
}

const std::string& GaevolutionProgress::getEquipUniqueDog() {
    const auto [entry, isNew] = entries_.try_emplace(kEquippedKey, kNoDog);
    // A new entry means that no dog was recorded, so the live object is brought in line with it.
    // The reference returned below points into the map and changes with the next
    // `setEquipUniqueDog`.
    if (isNew) equipDog_->setKeycode(kNoDog);
    return entry->second;
}

void GaevolutionProgress::setEquipUniqueDog(const std::string& keycode) {
    equipDog_->setKeycode(keycode);
    equipDog_->setIsViewLeft(vell_util::getRandomInt(0, 1) != 0);
    // The spot is drawn before the entries are written, because they record the position that the
    // object has ended up with.
    equipDog_->placeAtRandom();

    entries_[kEquippedKey] = keycode;
    entries_[kViewLeftKey] = equipDog_->getIsViewLeft() ? "1" : "0";
    entries_[kPosXKey] = numberToString(equipDog_->getPosX());
    entries_[kPosYKey] = std::to_string(equipDog_->getPosY());
}

void GaevolutionProgress::loadEquipUniqueDogFromSaveData() {
    equipDog_ = std::make_shared<EquipUniqueDog>();
    // The new object has to be in place by now, since `getEquipUniqueDog` may write to it when the
    // entry is absent. The reads below use `peek` and create nothing.
    equipDog_->setKeycode(getEquipUniqueDog());
    equipDog_->setIsViewLeft(stringToInt(peek(entries_, kViewLeftKey)) != 0);
    equipDog_->setPosX(stringToDouble(peek(entries_, kPosXKey)));
    equipDog_->setPosY(stringToDouble(peek(entries_, kPosYKey)));
}

std::int64_t GaevolutionProgress::checkEquipDogSkill(DogPassiveSkill skill) {
    const auto dog = UniqueDogLoader::getInstance()->getBundle(getEquipUniqueDog());
    // The whole name is compared: `CopyTime` is 15 and matches "unique_dog_passive_type15", which
    // `BoneDropRate` with "unique_dog_passive_type1" does not. The skill's level plays no part in
    // the value.
    if (!dog || dog->getPassiveSkill() != "unique_dog_passive_type" + std::to_string(static_cast<int>(skill))) return 0;
    const auto row = UniqueDogSkillLoader::getInstance()->getBundle(dog->getPassiveSkill());
    return row ? vell_util::stringToInt64(row->getValue()) : 0;
}

std::string GaevolutionProgress::getEquipDogSkillMoneyType() {
    const auto dog = UniqueDogLoader::getInstance()->getBundle(getEquipUniqueDog());
    if (!dog) return {};
    getSkillLevel(dog->getBasicSkill());  // From its first use on, the skill has its entry in the save.
    const auto skill = UniqueDogSkillLoader::getInstance()->getBundle(dog->getBasicSkill());
    return skill ? skill->getValue() : std::string();
}

int GaevolutionProgress::getEquipDogSkillMoneyReward() {
    const auto dog = UniqueDogLoader::getInstance()->getBundle(getEquipUniqueDog());
    if (!dog) return 0;
    const std::string& skill = dog->getBasicSkill();
    // Unlike the passive skill, the basic one pays by its level, and a level without a row pays 0.
    const auto level = UniqueDogSkillLevelUpLoader::getInstance()->getBundle(skill, getSkillLevel(skill));
    return level ? level->getRewardCount() : 0;
}

float GaevolutionProgress::getDt() {
    return saturatedCast<float>(stringToDouble(entries_.try_emplace(kAdCoolTimeKey, "0").first->second));
}

void GaevolutionProgress::setDt(float seconds) {
    entries_[kAdCoolTimeKey] = numberToString(seconds);
}

// Each step works on the six digits that the text keeps, so the minute passes a few steps early.
void GaevolutionProgress::updateCoolTime(float dt) {
    // The entry must be tested before `getDt` is called, which would create it itself and hide
    // that it is new.
    const bool isNew = entries_.try_emplace(kAdCoolTimeKey, "0.000000").second;
    if (isNew) return;
    const float seconds = getDt();
    // Counting stops at the first value of 0 or less: 0.01 minus a step of 0.02 leaves about
    // -0.01, which then stays until the cool time is set again.
    setDt(seconds > 0 ? seconds - dt : seconds);
}

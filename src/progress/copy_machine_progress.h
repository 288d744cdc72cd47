#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/property.h"
#include "core/singleton.h"
#include "model/dog.h"

enum class CopyMachineUpgradeType { AdSpeedUp, SuccessRate, CopyTime };

/// The hotel's copy machine: idle, then copying, then holding a rolled result until both dogs are taken out.
/// Unlike most rules it saves what it changes, the plain setters apart. Each step does nothing unless its `can` holds.
class CopyMachineProgress : public Singleton<CopyMachineProgress> {
public:
    static constexpr int kAdCoolTimeSeconds = 300;

    CopyMachineProgress() { initialize(); }

    /// Resets all but the result and the start time.
    void initialize();

    PROPERTY(std::string, CopyDog);    ///< The kind inside; empty while idle.
    PROPERTY(std::string, ResultDog);  ///< Empty until rolled.
    PROPERTY(vell_util::DateTime, CopyStartTime);
    PROPERTY(bool, ShowAd);  ///< A video has sped up the current copy.
    PROPERTY(vell_util::DateTime, LastShowAd);
    PROPERTY(std::vector<std::string>, Upgrades);  ///< The keycode of each upgrade's level, by its type.

    /// Empty when a save brought too few.
    std::string getUpgrade(CopyMachineUpgradeType type) const;

    /// `keycode` names the upgrade's current level.
    bool canUpgrade(const std::string& keycode) const;
    void upgrade(const std::string& keycode);

    bool canStartCopyDog() const { return getCopyDog().empty(); }

    /// Takes the dog out of the hotel.
    void startCopyDog(DogId hotelDogId, const std::string& keycode);

    int getCopyRequireSecond(const std::string& keycode) const;
    std::int64_t getCopyElapsedSecond() const;

    /// 0 or less once the copy is finished; the largest value while idle.
    std::int64_t getCopyRemainSecond() const;

    bool canShowAd() const;
    void showAd();

    /// Rolls the result, once for each copy.
    void calculateCopyResult();

    /// A result is rolled and the hotel has room for two.
    bool canAddDogToHotel() const;
    void addDogToHotel();

    /// Hands the dog back, even to a full hotel, and drops any result.
    void cancelDog();

private:
    int upgradeValue(CopyMachineUpgradeType type) const;
    int rollResultLevel() const;
    void becomeIdle();
};

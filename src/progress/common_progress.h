#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "core/date_time.h"
#include "core/property.h"
#include "core/singleton.h"

/// The player's state that belongs to no single feature. Times are seconds. Callers save.
class CommonProgress : public Singleton<CommonProgress> {
public:
    /// What `getRandAd` answers when the rates leave the draw to no network.
    static constexpr int kNoAdNetwork = 999;

    CommonProgress();

    /// Nothing here is ever reset.
    void initalize() {}

    // Kept in the configuration record.
    PROPERTY(std::int64_t, PlayTime);
    PROPERTY(float, StrollCoolTime);
    PROPERTY(float, AutoStrollCoolTime);
    PROPERTY(vell_util::DateTime, NoticeTime);  ///< When the notice was last dismissed; a year ago at first.

    // Sent by the server; the rates are percent.
    PROPERTY(int, ShowCouponMenu, 1);  ///< Coupons are offered while this is 1.
    PROPERTY(int, AdRateUnityAd, 100);
    PROPERTY(int, AdRateAdColony);
    PROPERTY(int, AdRateFrontAd);
    PROPERTY(int, AdmobBannerPercent, 100);
    PROPERTY(int, AdmobNativePercent);

    // How the start-up went.
    PROPERTY(bool, LoadBackUp);  ///< Some record came from its backup file.
    PROPERTY(bool, LoadServer);  ///< The server's save was taken over.
    PROPERTY(bool, LoadComplete);
    PROPERTY(bool, TermsCheck);  ///< The title has run its terms step.

    // What the screens remember for this run only.
    PROPERTY(bool, ShowAd);
    PROPERTY(bool, AdsViewSuccess);  ///< A video has earned its reward, which is paid when it closes.
    PROPERTY(bool, AdDoubleBoneActive);
    PROPERTY(bool, FirstPostPopupOpen);
    PROPERTY(bool, QuestDoneUi);
    PROPERTY(bool, StarterPackageBuy);
    PROPERTY(bool, InfinityFood);
    PROPERTY(float, InfiFoodDt);         ///< Counts toward the next offer of infinite food.
    PROPERTY(float, OfflinePopupDelay);  ///< Counts toward the next reminder that there is no account.
    PROPERTY(int, FusionCount);
    PROPERTY(int, QuestCount);

    void addInifiFoodDt(float dt);

    /// Reward videos cannot be switched off.
    bool getRewardAdState() const { return true; }
    void toggleRewardAdState() {}

    /// Draws an ad network, 0 to 2, by the three rates, and counts the video for the quest and the unique dogs.
    int getRandAd();

    /// These two take the code that the player types.
    bool isCouponRegisted(const std::string& code) const;
    bool isCouponUsed(const std::string& code) const;

    /// Used coupons go by the keycode of their row, and are kept in the game-money record.
    void addUsedCoupon(const std::string& keycode) { usedCoupons_[keycode] = true; }
    const std::map<std::string, bool>& getCoupons() const { return usedCoupons_; }

    bool isStorageFull() const;

    bool isCollection(const std::string& key) const { return collection_.contains(key); }
    void addCollection(const std::string& key) { collection_.insert(key); }
    int getCollectionFindCount() const { return static_cast<int>(collection_.size()); }

private:
    std::map<std::string, bool> usedCoupons_;
    std::set<std::string> collection_;
};

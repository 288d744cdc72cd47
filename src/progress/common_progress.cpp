/*
 * Implements the parts of the player's general state that need a calculation or another
 * singleton's data. Coupon and storage checks only answer questions, while the ad draw also
 * advances quest and unlock counters.
 */
#include "progress/common_progress.h"

#include <array>

#include "core/random.h"
#include "data/coupon_loader.h"
#include "model/dog_manager.h"
#include "model/game_money.h"
#include "progress/gaevolution_progress.h"
#include "progress/quest_progress.h"

namespace {

constexpr int kYearSeconds = 365 * 24 * 60 * 60;
constexpr float kMaxInfiFoodSeconds = 9'999'999;

}  // namespace

CommonProgress::CommonProgress() {
    setNoticeTime(vell_util::DateTime().addSeconds(-kYearSeconds));
}

void CommonProgress::addInifiFoodDt(float dt) {
    // The limit is tested before the addition, so the value can pass it by one step and then stays
    // put.
    if (getInfiFoodDt() <= kMaxInfiFoodSeconds) setInfiFoodDt(getInfiFoodDt() + dt);
}

int CommonProgress::getRandAd() {
    const std::array rates{getAdRateUnityAd(), getAdRateAdColony(), getAdRateFrontAd()};
    // Each rate is taken off in turn, and the network that brings the draw to 0 or below wins.
    // With rates 50, 30 and 20, a draw of 60 leaves 10, then -20, which picks network 1.
    std::int64_t draw = vell_util::getRandomInt(1, 100);
    for (int network = 0; network < std::ssize(rates); ++network) {
        draw -= rates[network];
        if (draw > 0) continue;
        QuestProgress::getInstance()->addQuestValue(QuestType::watchRandomAd, 1);
        GaevolutionProgress::getInstance()->addUDogOpenCondition(UnlockCounter::AdNetworkPicked, 1);
        return network;
    }
    return kNoAdNetwork;
}

bool CommonProgress::isCouponRegisted(const std::string& code) const {
    return CouponLoader::getInstance()->getCouponBundle(code) != nullptr;
}

bool CommonProgress::isCouponUsed(const std::string& code) const {
    const auto coupon = CouponLoader::getInstance()->getCouponBundle(code);
    // Used coupons are stored by keycode, so the typed code is first resolved to its row; an
    // unknown code counts as unused.
    return coupon && usedCoupons_.contains(coupon->getKeycode());
}

bool CommonProgress::isStorageFull() const {
    const std::int64_t capacity = GameMoneyController::getInstance()->getMaxValue(money::kFieldCapacity);
    return DogManager::getInstance()->getDogCount() >= capacity;
}

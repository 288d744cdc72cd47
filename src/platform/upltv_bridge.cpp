/*
 * Runs reward videos with one VideoCover at a time. A shared singleton holds the initialised flag,
 * a weak reference to the cover and the game's callback. showRewardVideo turns the cover's two
 * callbacks into three events, and the weak reference also tells the other methods whether a video
 * is running.
 */
#include "platform/upltv_bridge.h"

#include "core/singleton.h"
#include "engine/log.h"
#include "engine/weak.h"
#include "platform/pending_request.h"
#include "platform/sdk/video_cover.h"

namespace {

struct Advertising : Singleton<Advertising> {
    bool isInitialized = false;
    engine::Weak<VideoCover> cover;
    UpltvBridge::ShowCallback callback;
};

Advertising& advertising() {
    return *Advertising::getInstance();
}

void report(UpltvAdEventEnum::AdEventType event, const std::string& placement) {
    // The callback is looked up at each event, so one replaced during a video gets the remaining
    // events.
    callIfSet(advertising().callback, event, placement);
}

}  // namespace

void UpltvBridge::initSdkByZone(int /*zone*/) {
    advertising().isInitialized = true;
}

void UpltvBridge::onApplicationFocus(bool hasFocus) {
    const auto& cover = advertising().cover;
    if (!cover) return;
    if (hasFocus) {
        cover->resume();
    } else {
        cover->pause();
    }
}

void UpltvBridge::showBannerAdAtTop(const std::string& /*placement*/) {}

bool UpltvBridge::isRewardReady() {
    if (!advertising().isInitialized) {
        engine::log("====> please init the sdk first. ");
        return false;
    }
    return !advertising().cover;
}

void UpltvBridge::showRewardVideo(const std::string& placement) {
    if (advertising().cover) return;

    // The placement is captured by copy, since the events come on later frames, when the caller's
    // string may be gone.
    const auto onOpened = [placement] { report(UpltvAdEventEnum::Opened, placement); };
    const auto onFinished = [placement] {
        report(UpltvAdEventEnum::RewardGiven, placement);
        // Cleared before Closed is reported, so that a handler of that event can already start the
        // next video.
        advertising().cover = {};
        report(UpltvAdEventEnum::Closed, placement);
    };
    advertising().cover = engine::Weak(engine::make<VideoCover>(onOpened, onFinished));
    advertising().cover->present();
}

void UpltvBridge::setRewardVideoShowCallback(ShowCallback callback) {
    advertising().callback = std::move(callback);
}

#pragma once

#include <functional>
#include <string>

namespace UpltvAdEventEnum {

enum AdEventType { Opened = 0, Clicked = 1, Closed = 2, RewardGiven = 3, RewardAbandoned = 4 };

}  // namespace UpltvAdEventEnum

/// The game's door to rewarded videos and the banner. Main thread only.
///
/// No advertising network stands behind it: a video is a three-second cover, and no banner is drawn.
class UpltvBridge {
public:
    using ShowCallback = std::function<void(UpltvAdEventEnum::AdEventType event, const std::string& placement)>;

    static void initSdkByZone(int zone);
    /// A video waits while the application has no focus.
    static void onApplicationFocus(bool hasFocus);
    static void showBannerAdAtTop(const std::string& placement);

    /// True once initialised, while no video runs.
    static bool isRewardReady();
    /// Covers the game and takes all input at once. Opened, RewardGiven and Closed follow on later frames, so the
    /// callback may be set after this call. Ignored while a video runs.
    static void showRewardVideo(const std::string& placement);
    static void setRewardVideoShowCallback(ShowCallback callback);
};

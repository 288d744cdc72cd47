#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"

// The Java side's own advertising and analytics. Main thread only. The game's video offers use UpltvBridge instead.

enum class AdPosition { Top, Bottom };

void createBanner(const std::string& adUnitId, AdPosition position);
void showBanner();
void hideBanner();

void createNativeExpressAdView(const std::string& adUnitId, AdPosition position);
void showNativeExpressAdView();
void hideNativeExpressAdView();

using AdResultCallback = std::function<void(int code, const std::string& text)>;

// Each is answered on a later frame; while one of its kind is waiting, at once with false or (0, "invalid_call").
void checkFrontAd(std::function<void(bool ready)> callback);
void showFrontAd(AdResultCallback callback);
void showVideoAd(AdResultCallback callback);

// The Java side's answers to them.
void callCheckFrontAdCallback(bool ready);
void callFrontAdCallback(int code, const std::string& text);
void callVideoRewardedCallback(int code, const std::string& text);

/// Ends the analytics session, upon which the Java side ends the program.
void endIgawEndSession();

/// Videos run by the activity. A callback serves every later result until it is replaced.
class VLUnityAds : public Singleton<VLUnityAds> {
public:
    using VideoCallback = std::function<void(const std::string& placement, bool completed)>;

    /// The path of the class that takes the calls. They go nowhere until it is set.
    const std::string& getActivityName() const { return activityName_; }
    void setActivityName(const std::string& classPath) { activityName_ = classPath; }

    bool checkUnityAds(const std::string& placement) const;
    void showUnityAds(const std::string& placement) const;

    void setVideoCallback(VideoCallback callback) { videoCallback_ = std::move(callback); }
    void setVideoHideCallback(std::function<void()> callback) { videoHideCallback_ = std::move(callback); }
    void runVideoCallback(const std::string& placement, bool completed) const;
    void runVideoHideCallback() const;

private:
    std::string activityName_ = "engine/AppActivity";
    VideoCallback videoCallback_;
    std::function<void()> videoHideCallback_;
};

/// The rewarded video of a video network. Its callback serves every later result until it is replaced.
class OVMobi : public Singleton<OVMobi> {
public:
    void setUserId(const std::string& userId) const;
    void showMobiVideo() const;

    void setMobiVideoCallback(std::function<void(bool completed)> callback) { videoCallback_ = std::move(callback); }
    void runMobiVideoCallback(bool completed) const;

private:
    std::function<void(bool)> videoCallback_;
};

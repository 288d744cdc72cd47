/*
 * Forwards advertising calls to the Java side and routes its answers back to C++ callbacks. The
 * front ad check, the front ad and the rewarded video each have a request that begin opens and
 * finish closes once the answer arrives. VLUnityAds and OVMobi keep a standing callback instead,
 * which is run for each result.
 */
#include "platform/ads.h"

#include "core/java_side.h"
#include "core/log.h"
#include "platform/java_classes.h"
#include "platform/pending_request.h"

using java_class::kActivity;
using java_class::kAdmob;
using java_class::kMobi;

namespace {

using PendingAd = PendingRequest<int, const std::string&>;

// One request per kind, so a waiting video does not hold up a front ad.
struct AdRequests : Singleton<AdRequests> {
    PendingRequest<bool> frontCheck;
    PendingAd front;
    PendingAd video;
};

void showAd(PendingAd& request, const char* method, AdResultCallback callback) {
    // begin decides whether the Java call goes out. While a request of this kind is waiting, the
    // new callback gets 0 and "invalid_call" and nothing is sent.
    if (request.begin(std::move(callback), 0, "invalid_call")) callJniVoidMethod(kActivity, method);
}

}  // namespace

void createBanner(const std::string& adUnitId, AdPosition position) {
    // The position crosses as a number, Top as 0 and Bottom as 1, so reordering the enum would
    // change what the Java side receives.
    callJniVoidMethod(kAdmob, "createBanner", adUnitId, static_cast<int>(position));
}

void showBanner() {
    callJniVoidMethod(kAdmob, "showBanner");
}

void hideBanner() {
    callJniVoidMethod(kAdmob, "hideBanner");
}

void createNativeExpressAdView(const std::string& adUnitId, AdPosition position) {
    callJniVoidMethod(kAdmob, "createNativeExpressAdView", adUnitId, static_cast<int>(position));
}

void showNativeExpressAdView() {
    callJniVoidMethod(kAdmob, "showNativeExpressAdView");
}

void hideNativeExpressAdView() {
    callJniVoidMethod(kAdmob, "hideNativeExpressAdView");
}

void checkFrontAd(std::function<void(bool)> callback) {
    // The false is what a caller gets at once while another check is waiting. It looks the same as
    // an answer that no ad is ready.
    if (AdRequests::getInstance()->frontCheck.begin(std::move(callback), false)) {
        callJniVoidMethod(kActivity, "checkFrontAd");
    }
}

void showFrontAd(AdResultCallback callback) {
    showAd(AdRequests::getInstance()->front, "displayInterstitial", std::move(callback));
}

void showVideoAd(AdResultCallback callback) {
    showAd(AdRequests::getInstance()->video, "showVideoAd", std::move(callback));
}

void callCheckFrontAdCallback(bool ready) {
    AdRequests::getInstance()->frontCheck.finish(ready);
}

void callFrontAdCallback(int code, const std::string& text) {
    // Until this answer comes, further calls of showFrontAd are refused.
    AdRequests::getInstance()->front.finish(code, text);
}

void callVideoRewardedCallback(int code, const std::string& text) {
    AdRequests::getInstance()->video.finish(code, text);
}

void endIgawEndSession() {
    callJniVoidMethod(kActivity, "endIgawEndSession");
}

bool VLUnityAds::checkUnityAds(const std::string& placement) const {
    return callJniBoolMethod(activityName_, "checkUnityAds", placement);
}

void VLUnityAds::showUnityAds(const std::string& placement) const {
    callJniVoidMethod(activityName_, "showUnityAds", placement);
}

void VLUnityAds::runVideoCallback(const std::string& placement, bool completed) const {
    // A result may arrive before a callback has been set; it is then dropped.
    callIfSet(videoCallback_, placement, completed);
}

void VLUnityAds::runVideoHideCallback() const {
    callIfSet(videoHideCallback_);
}

void OVMobi::setUserId(const std::string& userId) const {
    vell_util::printAndroidLog("OVMobi::setUserId() : " + userId);
    callJniVoidMethod(kMobi, "setMobiUser", userId);
}

void OVMobi::showMobiVideo() const {
    callJniVoidMethod(kMobi, "showMobiVideo");
}

void OVMobi::runMobiVideoCallback(bool completed) const {
    callIfSet(videoCallback_, completed);
}

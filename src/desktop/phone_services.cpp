#include "desktop/phone_services.h"

#include "desktop/device.h"
#include "desktop/sharing.h"
#include "desktop/toast.h"
#include "engine/director.h"
#include "engine/log.h"
#include "platform/ads.h"
#include "platform/google_play_manager.h"
#include "platform/java_answers.h"
#include "platform/java_classes.h"
#include "platform/platform.h"
#include "platform/social.h"

using namespace java_class;

namespace desktop {
namespace {

constexpr int kNoAdCode = 0;
constexpr char kNoAdText[] = "no_ad";

// The game leaves it to the network's app to show what becomes of a share, and often says nothing itself.
template <typename Result = ShareResult>
Result share(const std::string& network, const Post& post) {
    const bool isWritten = writeToOutbox(network, post);
    showToast(isWritten ? "Ready to post, in the game's outbox folder" : "The outbox folder can't be written to");
    return isWritten ? Result::Success : Result::Failed;
}

}  // namespace

PhoneServices::PhoneServices() {
    serveDevice();
    serveActivity();
    serveFacebook();
    serveInstagram();
    serveMicroblog<TwitterManager>(kTwitter, "Twitter");
    serveMicroblog<WeiboManager>(kWeibo, "Weibo");
    setJavaSide(this);
    GooglePlayManager::onActivityCreated({});
}

PhoneServices::~PhoneServices() {
    setJavaSide(nullptr);
}

JavaValue PhoneServices::call(const JavaCall& call) {
    const auto method = methods_.find({call.classPath, call.method});
    return method == methods_.end() ? call.neutralResult : method->second(Texts{call});
}

std::string PhoneServices::Texts::operator[](std::size_t index) const {
    const auto* text = index < call.arguments.size() ? std::get_if<std::string>(&call.arguments[index]) : nullptr;
    return text ? *text : std::string();
}

void PhoneServices::answer(const char* classPath, const std::string& method, std::function<JavaValue(Texts)> body) {
    methods_[{classPath, method}] = std::move(body);
}

void PhoneServices::perform(const char* classPath, const std::string& method, std::function<void(Texts)> body) {
    answer(classPath, method, [body = std::move(body)](Texts texts) {
        body(texts);
        return JavaValue();
    });
}

void PhoneServices::answerAlways(const char* classPath, const std::string& method, const JavaValue& result) {
    answer(classPath, method, [result](Texts) { return result; });
}

void PhoneServices::serveDevice() {
    const Locale locale = systemLocale();
    answerAlways(kPlatform, "getPlatformLanguage", locale.language);
    answerAlways(kPlatform, "getPlatformCountry", locale.country);
    answer(kPlatform, "getDeviceId", [](Texts) { return deviceId(); });
    answer(kPlatform, "getUUID", [](Texts) { return makeUuid(); });

    perform(kPlatform, "logCrashlytics", [](Texts texts) { engine::writeLog("crash", texts[0]); });
    perform(kPlatform, "checkPermission", [](Texts) { answerOnMainThread(endCheckPermission, true); });
    perform(kPlatform, "saveFileToAlbum",
            [](Texts texts) { answerOnMainThread(endSaveFileToAlbum, copyToAlbum(texts[0], texts[1])); });

    answer(kClipboard, "pasteToClipboard", [](Texts) { return engine::director().host().clipboardText(); });
    answer(kClipboard, "copyToClipboard", [](Texts texts) {
        engine::director().host().setClipboardText(texts[0]);
        return true;
    });
}

// The activity has no advertisements, but says so: an unanswered request would block its kind for ever.
void PhoneServices::serveActivity() {
    perform(kActivity, "endIgawEndSession", [](Texts) { engine::director().end(); });
    perform(kActivity, "checkFrontAd", [](Texts) { answerOnMainThread(callCheckFrontAdCallback, false); });
    perform(kActivity, "displayInterstitial",
            [](Texts) { answerOnMainThread(callFrontAdCallback, kNoAdCode, kNoAdText); });
    perform(kActivity, "showVideoAd",
            [](Texts) { answerOnMainThread(callVideoRewardedCallback, kNoAdCode, kNoAdText); });
    perform(kActivity, "showUnityAds",
            [](Texts texts) { answerManager<VLUnityAds>(&VLUnityAds::runVideoCallback, texts[0], false); });
}

void PhoneServices::serveFacebook() {
    answerAlways(kFacebook, "isFacebookAppInstalled", true);
    answerAlways(kFacebook, "isAuthorized", true);
    perform(kFacebook, "startFacebookSharePhoto", [](Texts texts) {
        const auto result = share<FacebookSharePhotoResult>("Facebook", {.text = texts[0], .picturePath = texts[1]});
        answerManager<FacebookManager>(&FacebookManager::endSharePhoto, result);
    });
    perform(kFacebook, "startFacebookShare",
            [](Texts texts) { share("Facebook", {.text = texts[0] + "\n" + texts[1], .address = texts[2]}); });
    perform(kFacebook, "startFacebookShareImage", [](Texts texts) {
        share("Facebook", {.text = texts[0] + "\n" + texts[1], .address = texts[2] + "\n" + texts[3]});
    });
}

void PhoneServices::serveInstagram() {
    const auto send = [](const Post& post) {
        answerManager<InstagramManager>(&InstagramManager::endSharePhoto, share("Instagram", post));
    };
    answerAlways(kInstagram, "canOpenInstagram", true);
    perform(kInstagram, "sendInstagramPhoto", [=](Texts texts) { send({.text = texts[1], .picturePath = texts[0]}); });
    perform(kInstagram, "sendInstagramPhotoUrl", [=](Texts texts) { send({.address = texts[0]}); });
}

template <typename Manager>
void PhoneServices::serveMicroblog(const char* classPath, const std::string& network) {
    const std::string start = "start" + network;
    answerAlways(classPath, "is" + network + "AppInstalled", true);
    answerAlways(classPath, "isAuthorized", true);
    perform(classPath, start + "Login", [](Texts) { answerManager<Manager>(&Manager::runLoginCallback, true, ""); });
    perform(classPath, start + "Message", [network](Texts texts) { share(network, {.text = texts[0]}); });
    perform(classPath, start + "Photo", [network](Texts texts) {
        answerManager<Manager>(&Manager::endSharePhoto, share(network, {.text = texts[0], .picturePath = texts[1]}));
    });
    perform(classPath, start + "PhotoUrl", [network](Texts texts) {
        answerManager<Manager>(&Manager::endSharePhotoUrl, share(network, {.text = texts[0], .address = texts[1]}));
    });
}

}  // namespace desktop

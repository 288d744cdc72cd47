/*
 * Answers the game's Java calls from a table of handlers keyed by class path, method name and JNI
 * signature. The constructor fills the table group by group and only then registers the object as
 * the Java side; `call` looks a handler up and runs it. Typed functions are wrapped so that their
 * C++ type gives the key and unpacks the arguments. Where the game awaits an outcome, the Java
 * method itself returns nothing: the outcome goes to the game's callback through
 * `answerOnMainThread` or `answerManager`.
 */
#include "desktop/phone_services.h"

#include <type_traits>
#include <utility>
#include <variant>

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

using Text = std::string;

// The code and the text go together to the callbacks of the interstitial and the rewarded video
// alike.
constexpr int kNoAdCode = 0;
constexpr char kNoAdText[] = "no_ad";

// The game leaves it to the network's app to show what becomes of a share, and often says nothing itself.
template <typename Result = ShareResult>
Result share(const std::string& network, const Post& post) {
    // The post is written during the call itself, and the result tells only whether that worked.
    // Whether the toast could be shown doesn't matter to it. `Result` may be any enum with
    // `Success` and `Failed`.
    const bool isWritten = writeToOutbox(network, post);
    showToast(isWritten ? "Ready to post, in the game's outbox folder" : "The outbox folder can't be written to");
    return isWritten ? Result::Success : Result::Failed;
}

/// A C++ function type as a static Java method: its JNI signature, and a call of it with a call's arguments.
template <typename Method>
struct JavaMethod;

template <typename Result, typename... Arguments>
struct JavaMethod<Result(Arguments...)> {
    using Returned = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;

    // A sample call with a default value for each argument stands in for a real one, as only the
    // types count. Class path and name stay empty, being no part of a signature.
    static std::string signature() { return JavaCall{{}, {}, {JavaValue(Arguments())...}, Returned()}.signature(); }

    /// The call's signature must be the method's.
    static JavaValue run(const std::function<Result(Arguments...)>& body, const JavaCall& call) {
        // The index sequence pairs the n-th argument type with the n-th argument. `std::get`
        // throws if an argument holds another type, so a body may only be reached through a lookup
        // by signature.
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            if constexpr (std::is_void_v<Result>) {
                body(std::get<Arguments>(call.arguments[Index])...);
                return JavaValue();
            } else {
                return JavaValue(body(std::get<Arguments>(call.arguments[Index])...));
            }
        }
        (std::index_sequence_for<Arguments...>());
    }
};

}  // namespace

PhoneServices::PhoneServices() {
    serveDevice();
    serveActivity();
    serveFacebook();
    serveInstagram();
    serveMicroblog<TwitterManager>(kTwitter, "Twitter");
    serveMicroblog<WeiboManager>(kWeibo, "Weibo");
    // Registered once the table is full, so that no call meets it half filled, and before the game
    // services start, so that Java calls made from there find it.
    setJavaSide(this);
    GooglePlayManager::onActivityCreated({});
}

PhoneServices::~PhoneServices() {
    // Runs before the table is destroyed, so that no call can reach a dying map.
    setJavaSide(nullptr);
}

JavaValue PhoneServices::call(const JavaCall& call) {
    // The signature covers the result type as well, so the caller's expected result takes part in
    // the lookup.
    const auto method = methods_.find({call.classPath, call.method, call.signature()});
    return method == methods_.end() ? call.neutralResult : method->second(call);
}

template <typename Method>
void PhoneServices::serve(const char* classPath, const std::string& name, std::function<Method> body) {
    // A second handler under the same key would replace the first without a word.
    methods_[{classPath, name, JavaMethod<Method>::signature()}] = [body = std::move(body)](const JavaCall& call) {
        return JavaMethod<Method>::run(body, call);
    };
}

void PhoneServices::answerAlways(const char* classPath, const std::string& name, const JavaValue& result) {
    // This call is never made: it has no arguments and holds the result only so that the key gets
    // the right result type.
    const JavaCall call{classPath, name, {}, result};
    methods_[{classPath, name, call.signature()}] = [result](const JavaCall&) { return result; };
}

void PhoneServices::serveDevice() {
    // Read once, here: the two answers below keep the locale of construction for as long as the
    // object lives.
    const Locale locale = systemLocale();
    answerAlways(kPlatform, "getPlatformLanguage", locale.language);
    answerAlways(kPlatform, "getPlatformCountry", locale.country);
    // Unlike the locale, the device id and the UUID are asked for anew at each call.
    serve<Text()>(kPlatform, "getDeviceId", deviceId);
    serve<Text()>(kPlatform, "getUUID", makeUuid);

    serve<void(Text)>(kPlatform, "logCrashlytics", [](const Text& text) { engine::writeLog("crash", text); });
    // Whichever permission is asked for, the answer is true.
    serve<void(int)>(kPlatform, "checkPermission", [](int) { answerOnMainThread(endCheckPermission, true); });
    serve<void(Text, Text)>(kPlatform, "saveFileToAlbum", [](const Text& path, const Text& album) {
        // The copy is made at once, as an argument; only its result waits for the callback.
        answerOnMainThread(endSaveFileToAlbum, copyToAlbum(path, album));
    });

    serve<Text()>(kClipboard, "pasteToClipboard", [] { return engine::director().host().clipboardText(); });
    serve<bool(Text)>(kClipboard, "copyToClipboard", [](const Text& text) {
        engine::director().host().setClipboardText(text);
        return true;
    });
}

// The activity has no advertisements, but says so: an unanswered request would block its kind for ever.
void PhoneServices::serveActivity() {
    // The one method here that calls nothing back: it ends the director.
    serve<void()>(kActivity, "endIgawEndSession", [] { engine::director().end(); });
    serve<void()>(kActivity, "checkFrontAd", [] { answerOnMainThread(callCheckFrontAdCallback, false); });
    serve<void()>(kActivity, "displayInterstitial",
                  [] { answerOnMainThread(callFrontAdCallback, kNoAdCode, kNoAdText); });
    serve<void()>(kActivity, "showVideoAd",
                  [] { answerOnMainThread(callVideoRewardedCallback, kNoAdCode, kNoAdText); });
    // The callback belongs to a manager object, and gets the placement back along with the
    // refusal.
    serve<void(Text)>(kActivity, "showUnityAds", [](const Text& placement) {
        answerManager<VLUnityAds>(&VLUnityAds::runVideoCallback, placement, false);
    });
}

void PhoneServices::serveFacebook() {
    answerAlways(kFacebook, "isFacebookAppInstalled", true);
    answerAlways(kFacebook, "isAuthorized", true);
    serve<void(Text, Text)>(kFacebook, "startFacebookSharePhoto", [](const Text& text, const Text& path) {
        // The photo share has a result type of its own, hence the explicit template argument.
        const auto result = share<FacebookSharePhotoResult>("Facebook", {.text = text, .picturePath = path});
        answerManager<FacebookManager>(&FacebookManager::endSharePhoto, result);
    });
    // This share and the next report nothing to the game; the toast alone tells the outcome.
    serve<void(Text, Text, Text)>(kFacebook, "startFacebookShare",
                                  [](const Text& title, const Text& text, const Text& link) {
                                      share("Facebook", {.text = title + "\n" + text, .address = link});
                                  });
    serve<void(Text, Text, Text, Text)>(kFacebook, "startFacebookShareImage",
                                        [](const Text& title, const Text& text, const Text& link, const Text& picture) {
                                            // The picture is kept as a second line below the link,
                                            // not copied as a file.
                                            share("Facebook",
                                                  {.text = title + "\n" + text, .address = link + "\n" + picture});
                                        });
}

void PhoneServices::serveInstagram() {
    // Both ways to share end in the same callback, which gets the result after the post has been
    // written.
    const auto send = [](const Post& post) {
        answerManager<InstagramManager>(&InstagramManager::endSharePhoto, share("Instagram", post));
    };
    answerAlways(kInstagram, "canOpenInstagram", true);
    // The path comes first here, the reverse of Facebook's photo call. Both are strings, so the
    // signature wouldn't reveal a swap.
    serve<void(Text, Text)>(kInstagram, "sendInstagramPhoto",
                            [=](const Text& path, const Text& text) { send({.text = text, .picturePath = path}); });
    serve<void(Text)>(kInstagram, "sendInstagramPhotoUrl", [=](const Text& address) { send({.address = address}); });
}

template <typename Manager>
void PhoneServices::serveMicroblog(const char* classPath, const std::string& network) {
    // The method names are built from the network: "Weibo" gives `startWeiboLogin` and
    // `isWeiboAppInstalled`. A wrong name would just never be found by `call`.
    const std::string start = "start" + network;
    answerAlways(classPath, "is" + network + "AppInstalled", true);
    answerAlways(classPath, "isAuthorized", true);
    // No account is asked for; the login's callback simply gets true.
    serve<void()>(classPath, start + "Login", [] { answerManager<Manager>(&Manager::runLoginCallback, true, ""); });
    // The network's name is captured by value, as the handler outlives this function's parameter.
    serve<void(Text)>(classPath, start + "Message", [network](const Text& text) { share(network, {.text = text}); });
    // The album is the phone's business; a post holds only the picture.
    serve<void(Text, Text, Text)>(
        classPath, start + "Photo", [network](const Text& text, const Text& path, const Text&) {
            answerManager<Manager>(&Manager::endSharePhoto, share(network, {.text = text, .picturePath = path}));
        });
    // The address is saved as text and nothing is fetched from it. Its callback is another than
    // the photo's.
    serve<void(Text, Text)>(classPath, start + "PhotoUrl", [network](const Text& text, const Text& address) {
        answerManager<Manager>(&Manager::endSharePhotoUrl, share(network, {.text = text, .address = address}));
    });
}

}  // namespace desktop

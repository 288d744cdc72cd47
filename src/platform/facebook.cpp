/*
 * Passes login and sharing requests to the Java side's Facebook class. Login keeps one callback,
 * which callLoginCallback runs when the answer comes, while a photo goes through the request
 * sharePhoto_, which takes one at a time. Both ask isAuthorized first, in opposite senses: a login
 * goes out only without an authorisation, a photo only with one.
 */
#include "core/java_side.h"
#include "engine/files.h"
#include "platform/java_classes.h"
#include "platform/social.h"

using java_class::kFacebook;

std::string FacebookManager::getLoginResultName(FacebookLoginResult result) {
    switch (result) {
        case FacebookLoginResult::SUCCESS: return "SUCCESS";
        case FacebookLoginResult::USER_CANCELLED: return "USER_CANCELLED";
        case FacebookLoginResult::ALREADY_AUTHORIZED: return "ALREADY_AUTHORIZED";
        case FacebookLoginResult::ERROR: return "ERROR";
    }
    // Reached only by a value outside the enum, which can occur because the result is built from a
    // number sent by the Java side.
    return {};
}

bool FacebookManager::canSharePhoto() const {
    return callJniBoolMethod(kFacebook, "isFacebookAppInstalled");
}

bool FacebookManager::isAuthorized() const {
    return callJniBoolMethod(kFacebook, "isAuthorized");
}

std::string FacebookManager::getUserId() const {
    return callJniStringMethod(kFacebook, "getUserId");
}

std::string FacebookManager::getToken() const {
    return callJniStringMethod(kFacebook, "getToken");
}

void FacebookManager::startFacebookLogin(LoginCallback callback) {
    if (isAuthorized()) {
        // The token is empty in this answer; getToken asks for it separately.
        callIfSet(callback, FacebookLoginResult::ALREADY_AUTHORIZED, "");
        return;
    }
    // Stored before the Java call, so that the answer finds it in place. A later login replaces
    // it.
    loginCallback_ = std::move(callback);
    callJniVoidMethod(kFacebook, "startFacebookLogin");
}

void FacebookManager::startFacebookSharePhoto(const std::string& text, const std::string& fileName,
                                              SharePhotoCallback callback) {
    using enum FacebookSharePhotoResult;
    // The order settles which refusal is given. While a share is pending the app check is skipped,
    // so control falls through to begin, which answers Busy.
    if (!isAuthorized()) {
        callIfSet(callback, NotLoggedIn);
    } else if (!sharePhoto_.isPending() && !canSharePhoto()) {
        callIfSet(callback, AppNotInstalled);
    } else if (sharePhoto_.begin(std::move(callback), Busy)) {
        // The picture must lie in the writable folder, as fileName is appended to that path.
        callJniVoidMethod(kFacebook, "startFacebookSharePhoto", text, engine::getWritablePath() + fileName);
    }
}

void FacebookManager::startFacebookShare(const std::string& title, const std::string& text,
                                         const std::string& link) const {
    callJniVoidMethod(kFacebook, "startFacebookShare", title, text, link);
}

void FacebookManager::startFacebookShareImage(const std::string& title, const std::string& text,
                                              const std::string& link, const std::string& pictureUrl) const {
    callJniVoidMethod(kFacebook, "startFacebookShareImage", title, text, link, pictureUrl);
}

void FacebookManager::callLoginCallback(FacebookLoginResult result, const std::string& token) const {
    callIfSet(loginCallback_, result, token);
}

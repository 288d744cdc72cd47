/*
 * Shares messages and pictures on two microblogs by calling static Java methods. The work is done
 * once, in MicroblogBridge; TwitterManager and WeiboManager give it their table of Java names and
 * forward their own photo methods to it. Photo requests keep their callback until an answer comes,
 * and one of each kind can wait at a time.
 */
#include "core/java_side.h"
#include "core/log.h"
#include "engine/files.h"
#include "platform/java_classes.h"
#include "platform/social.h"

namespace {

constexpr MicroblogBridge::JavaNames kTwitterNames{
    .classPath = java_class::kTwitter,
    .isAppInstalled = "isTwitterAppInstalled",
    .login = "startTwitterLogin",
    .message = "startTwitterMessage",
    .photo = "startTwitterPhoto",
    .photoUrl = "startTwitterPhotoUrl",
};

constexpr MicroblogBridge::JavaNames kWeiboNames{
    .classPath = java_class::kWeibo,
    .isAppInstalled = "isWeiboAppInstalled",
    .login = "startWeiboLogin",
    .message = "startWeiboMessage",
    .photo = "startWeiboPhoto",
    .photoUrl = "startWeiboPhotoUrl",
};

}  // namespace

// Being able to share means that the app is installed. Java is asked at each call, so an app
// installed during the run is noticed.
bool MicroblogBridge::canSharePhoto() const {
    return callJniBoolMethod(names_.classPath, names_.isAppInstalled);
}

bool MicroblogBridge::isAuthorized() const {
    // Both Java classes use this same name, so it is not in the table.
    return callJniBoolMethod(names_.classPath, "isAuthorized");
}

void MicroblogBridge::startLogin(LoginCallback callback) {
    // Stored before Java is called, so that it is in place whenever the answer comes. Unlike a
    // photo request, a second login replaces the waiting callback, which is then never called.
    loginCallback_ = std::move(callback);
    callJniVoidMethod(names_.classPath, names_.login);
}

void MicroblogBridge::startMessage(const std::string& text) const {
    callJniVoidMethod(names_.classPath, names_.message, text);
}

void MicroblogBridge::startPhoto(const std::string& text, const std::string& fileName, const std::string& albumName,
                                 ShareCallback callback) {
    // While an earlier photo waits, begin() answers the new callback with Busy and Java is not
    // called. The file name is relative to the writable directory, but Java gets the full path.
    if (photo_.begin(std::move(callback), ShareResult::Busy)) {
        callJniVoidMethod(names_.classPath, names_.photo, text, engine::getWritablePath() + fileName, albumName);
    }
}

void MicroblogBridge::startPhotoUrl(const std::string& text, const std::string& pictureUrl, ShareCallback callback) {
    // Waits separately from photo_, so a shared file does not make a shared URL busy.
    if (photoUrl_.begin(std::move(callback), ShareResult::Busy)) {
        callJniVoidMethod(names_.classPath, names_.photoUrl, text, pictureUrl);
    }
}

TwitterManager::TwitterManager() : MicroblogBridge(kTwitterNames) {}

void TwitterManager::startTwitterPhoto(const std::string& text, const std::string& fileName,
                                       const std::string& albumName, ShareCallback callback) {
    startPhoto(text, fileName, albumName, std::move(callback));
}

void TwitterManager::startTwitterPhotoUrl(const std::string& text, const std::string& pictureUrl,
                                          ShareCallback callback) {
    startPhotoUrl(text, pictureUrl, std::move(callback));
}

WeiboManager::WeiboManager() : MicroblogBridge(kWeiboNames) {}

void WeiboManager::startWeiboPhoto(const std::string& text, const std::string& fileName, const std::string& albumName,
                                   ShareCallback callback) {
    vell_util::printAndroidLog("WeiboManager::startWeiboPhoto()");
    startPhoto(text, fileName, albumName, std::move(callback));
}

void WeiboManager::startWeiboPhotoUrl(const std::string& text, const std::string& pictureUrl, ShareCallback callback) {
    vell_util::printAndroidLog("WeiboManager::startWeiboPhotoUrl()");
    startPhotoUrl(text, pictureUrl, std::move(callback));
}

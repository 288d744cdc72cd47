#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"
#include "platform/pending_request.h"

// Logins and shares on the social networks. Main thread only. File names are those of the writable directory.
// A share is answered once, on a later frame, unless it is refused at once. A login callback stays stored.
// Besides the values named here, the Java side may send any other for a failure.

enum class FacebookLoginResult { SUCCESS = 0, USER_CANCELLED = 1, ALREADY_AUTHORIZED = 2, ERROR = 3 };
enum class FacebookSharePhotoResult {
    Success = 0,
    AppNotInstalled = 1,
    NotLoggedIn = 2,
    Busy = 3,
    Failed = 4,
    Cancelled = 5
};

/// The result on every other network.
enum class ShareResult { Success = 0, Failed = 1, Busy = 2 };
using InstagramSharePhotoResult = ShareResult;
using TwitterResultCode = ShareResult;
using TwitterSharePhotoResult = ShareResult;
using TwitterSharePhotoUrlResult = ShareResult;
using WeiboResultCode = ShareResult;
using WeiboSharePhotoResult = ShareResult;
using WeiboSharePhotoUrlResult = ShareResult;

using ShareCallback = std::function<void(ShareResult)>;

class FacebookManager : public Singleton<FacebookManager> {
public:
    using LoginCallback = std::function<void(FacebookLoginResult, const std::string& token)>;
    using SharePhotoCallback = std::function<void(FacebookSharePhotoResult)>;

    static std::string getLoginResultName(FacebookLoginResult result);

    // The Java side sets itself up, and keeps the player logged in.
    void initializeFacebook() const {}
    void startFacebookLogout() const {}

    /// Whether the network's app is installed.
    bool canSharePhoto() const;
    bool isAuthorized() const;
    std::string getUserId() const;
    std::string getToken() const;

    /// Answers ALREADY_AUTHORIZED at once when the player is logged in.
    void startFacebookLogin(LoginCallback callback);
    void startFacebookSharePhoto(const std::string& text, const std::string& fileName, SharePhotoCallback callback);
    // These two are never answered.
    void startFacebookShare(const std::string& title, const std::string& text, const std::string& link) const;
    void startFacebookShareImage(const std::string& title, const std::string& text, const std::string& link,
                                 const std::string& pictureUrl) const;

    // The Java side's answers.
    void callLoginCallback(FacebookLoginResult result, const std::string& token) const;
    void endSharePhoto(FacebookSharePhotoResult result) { sharePhoto_.finish(result); }

private:
    LoginCallback loginCallback_;
    PendingRequest<FacebookSharePhotoResult> sharePhoto_;
};

/// One share at a time, of either kind.
class InstagramManager : public Singleton<InstagramManager> {
public:
    bool canOpenInstagram() const;
    void sendInstagramPhoto(const std::string& fileName, const std::string& text, ShareCallback callback);
    void sendInstagramPhotoUrl(const std::string& pictureUrl, ShareCallback callback);

    /// The Java side's answer.
    void endSharePhoto(ShareResult result) { share_.finish(result); }

private:
    PendingRequest<ShareResult> share_;
};

/// What Twitter and Weibo have in common. A photo share and an address share may wait together.
class MicroblogBridge {
public:
    using LoginCallback = std::function<void(bool ok, const std::string& text)>;

    /// The Java class of a network and its methods.
    struct JavaNames {
        const char* classPath;
        const char* isAppInstalled;
        const char* login;
        const char* message;
        const char* photo;
        const char* photoUrl;
    };

    /// Whether the network's app is installed.
    bool canSharePhoto() const;
    bool isAuthorized() const;

    void setResultCallback(ShareCallback callback) { resultCallback_ = std::move(callback); }
    void runResultCallback(ShareResult result) const { callIfSet(resultCallback_, result); }

    // The Java side's answers.
    void runLoginCallback(bool ok, const std::string& text) const { callIfSet(loginCallback_, ok, text); }
    void endSharePhoto(ShareResult result) { photo_.finish(result); }
    void endSharePhotoUrl(ShareResult result) { photoUrl_.finish(result); }

protected:
    explicit MicroblogBridge(const JavaNames& names) : names_(names) {}

    void startLogin(LoginCallback callback);
    void startMessage(const std::string& text) const;
    void startPhoto(const std::string& text, const std::string& fileName, const std::string& albumName,
                    ShareCallback callback);
    void startPhotoUrl(const std::string& text, const std::string& pictureUrl, ShareCallback callback);

private:
    JavaNames names_;
    ShareCallback resultCallback_;
    LoginCallback loginCallback_;
    PendingRequest<ShareResult> photo_;
    PendingRequest<ShareResult> photoUrl_;
};

class TwitterManager : public Singleton<TwitterManager>, public MicroblogBridge {
public:
    TwitterManager();

    /// The Java side sets itself up.
    void initializeTwitter() const {}

    void startTwitterLogin(LoginCallback callback) { startLogin(std::move(callback)); }
    void startTwitterMessage(const std::string& text) const { startMessage(text); }
    void startTwitterPhoto(const std::string& text, const std::string& fileName, const std::string& albumName,
                           ShareCallback callback);
    void startTwitterPhotoUrl(const std::string& text, const std::string& pictureUrl, ShareCallback callback);
};

class WeiboManager : public Singleton<WeiboManager>, public MicroblogBridge {
public:
    WeiboManager();

    /// The Java side sets itself up.
    void initializeWeibo() const {}

    void startWeiboLogin(LoginCallback callback) { startLogin(std::move(callback)); }
    void startWeiboMessage(const std::string& text) const { startMessage(text); }
    void startWeiboPhoto(const std::string& text, const std::string& fileName, const std::string& albumName,
                         ShareCallback callback);
    void startWeiboPhotoUrl(const std::string& text, const std::string& pictureUrl, ShareCallback callback);
};

#include "platform/platform.h"

#include <map>

#include "core/files.h"
#include "core/java_side.h"
#include "core/singleton.h"
#include "engine/files.h"
#include "platform/java_classes.h"
#include "platform/kept_file_hooks.h"
#include "platform/pending_request.h"

using java_class::kPlatform;

namespace {

constexpr char kInstallKeyFile[] = "instantuniquekey.txt";

const std::map<ClientPlatformType, std::string> kPlatformNames{
    {ClientPlatformType::GOOGLE_ANDROID, "GOOGLE_ANDROID"},
    {ClientPlatformType::IOS, "IOS"},
    {ClientPlatformType::ONE_STORE, "ONE_STORE"},
    {ClientPlatformType::WINDOWS, "WINDOWS"},
    {ClientPlatformType::MAC, "MAC"},
};

struct PlatformRequests : Singleton<PlatformRequests> {
    PendingRequest<bool> _callback;       ///< Of saveFileToAlbum.
    PendingRequest<bool> _checkCallback;  ///< Of checkPermission.
};

/// The install key of this run. Every request must carry the same one, also when its file cannot be read or kept.
struct InstallKey : Singleton<InstallKey> {
    std::string key;
};

/// The key is the player's install, so a file that another takes the place of during the run, or none, is written
/// again with the run's key. Nobody hears of a write that fails: the key's file simply stays as it is.
void rememberInstallKey(const std::string& key) {
    const KeptFileHooks& hooks = *KeptFileHooks::getInstance();
    if (hooks.remember) {
        hooks.remember(engine::getWritablePath() + kInstallKeyFile,
                       [key] { return vell_util::write(kInstallKeyFile, toBytes(key)); });
    }
}

std::string readOrMakeInstallKey() {
    Bytes read;
    const vell_util::ReadResult found = vell_util::read(kInstallKeyFile, read);
    // An empty file is what an interrupted write leaves, and an empty key would be everybody's.
    if (found && !read.empty()) {
        std::string key(asText(read));
        rememberInstallKey(key);
        return key;
    }
    std::string made = createInstantUniqueKey();
    // One that exists but cannot be read now is left as it is, and the run makes do with a key of its own, which is not
    // the file's to be written again.
    if (!found.isUnreadable() && vell_util::write(kInstallKeyFile, toBytes(made))) rememberInstallKey(made);
    return made;
}

}  // namespace

int getPlatformType() {
    return static_cast<int>(ClientPlatformType::GOOGLE_ANDROID);
}

std::string getPlatformTypeName() {
    return kPlatformNames.at(static_cast<ClientPlatformType>(getPlatformType()));
}

std::string getPlatformId() {
    return callJniStringMethod(kPlatform, "getDeviceId");
}

std::string createInstantUniqueKey() {
    return callJniStringMethod(kPlatform, "getUUID");
}

std::string getInstantUniqueKey() {
    std::string& key = InstallKey::getInstance()->key;
    if (key.empty()) {
        key = readOrMakeInstallKey();
    }
    return key;
}

void vibrate() {
    callJniVoidMethod(kPlatform, "vibrate");
}

void logCrashlytics(const std::string& text) {
    callJniVoidMethod(kPlatform, "logCrashlytics", text);
}

bool isPlayingOtherMusic() {
    return false;
}

std::string pasteToClipboard() {
    return callJniStringMethod(java_class::kClipboard, "pasteToClipboard");
}

bool copyToClipboard(const std::string& text) {
    return callJniBoolMethod(java_class::kClipboard, "copyToClipboard", text);
}

void saveFileToAlbum(const std::string& fileName, const std::string& albumName, std::function<void(bool)> callback) {
    if (PlatformRequests::getInstance()->_callback.begin(std::move(callback), false)) {
        callJniVoidMethod(kPlatform, "saveFileToAlbum", engine::getWritablePath() + fileName, albumName);
    }
}

void checkPermission(int kind, std::function<void(bool)> callback) {
    if (PlatformRequests::getInstance()->_checkCallback.begin(std::move(callback), false)) {
        callJniVoidMethod(kPlatform, "checkPermission", kind);
    }
}

void endSaveFileToAlbum(bool ok) {
    PlatformRequests::getInstance()->_callback.finish(ok);
}

void endCheckPermission(bool granted) {
    PlatformRequests::getInstance()->_checkCallback.finish(granted);
}

#include "desktop/game_host.h"

#include <chrono>
#include <stdexcept>

#include "core/singleton.h"
#include "desktop/device.h"
#include "desktop/toast.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"
#include "net/http_client.h"
#include "save/save_store.h"
#include "server/local_server.h"

namespace fs = std::filesystem;
using vell_network::HttpClientAdvance;

namespace desktop {
namespace {

constexpr char kLogFileName[] = "tessel.log";
constexpr std::chrono::seconds kLastRequestsLimit{2};

std::string checkedServerUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw std::runtime_error("the server's address must begin with http:// or https://");
    }
    return url.ends_with('/') ? url : url + '/';
}

Settings chooseSettings(const LaunchOptions& options) {
    const std::string file = options.settingsFile.empty() ? defaultSettingsFile().string() : options.settingsFile;
    Settings chosen = file.empty() ? Settings() : loadSettings(file);
    if (!options.serverUrl.empty()) chosen.serverUrl = options.serverUrl;
    if (!chosen.serverUrl.empty()) chosen.serverUrl = checkedServerUrl(chosen.serverUrl);
    return chosen;
}

std::runtime_error cannotLog(const fs::path& directory, const std::error_code& error) {
    return std::runtime_error("cannot write the log " + (directory / kLogFileName).string() + ": " + error.message());
}

/// The resources lie beside the program's own folder, wherever it is started from.
fs::path findAssets() {
    const fs::path assets = fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
    if (!fs::is_directory(assets)) throw std::runtime_error("the resources are missing from " + assets.string());
    return assets;
}

}  // namespace

// The settings are read first, so that a mistake in them leaves no data directory behind.
GameHost::GameHost(const LaunchOptions& options) : GameHost(options, chooseSettings(options)) {}

GameHost::GameHost(const LaunchOptions& options, Settings settings)
    : dataDirectory_(options.dataDirectory.empty() ? defaultDataDirectory() : fs::path(options.dataDirectory)) {
    engine::setAssetsPath(findAssets());
    if (std::error_code error; !engine::logToFile(engine::getWritablePath() + kLogFileName, error)) {
        throw cannotLog(dataDirectory_.path(), error);
    }
    // Before any save is written or request sent: a device id that cannot be read stops the game here.
    deviceId();
    if (!options.offline && settings.serverUrl.empty()) {
        server_ = std::make_unique<server::LocalServer>(server::ServerOptions{
            dataDirectory_.path() / server::kDatabaseFileName, settings.requestKey, settings.replyKey});
        settings.serverUrl = server_->url();
    }
    setSettings(std::move(settings));
    HttpClientAdvance::getInstance()->setOffline(options.offline);
    phoneServices_.emplace();
    // The log is not enough: a save that keeps failing loses the player's progress.
    SaveStoreState::getInstance()->tellPlayer = showToast;
}

GameHost::~GameHost() {
    HttpClientAdvance::destroyInstance();  // first, as a download on its worker reports to another singleton
    // The save store hears how the renames that the frames put off have fared, so they are flushed while it lives.
    engine::director().flushRenames();
    destroyAllSingletons();
    engine::shutDown();
    engine::stopLoggingStandardOutput();
    engine::setLogSink({});
}

void GameHost::divertStandardOutput() const {
    // For the game's own prints, which are then in the log and bounded as it is.
    if (std::error_code error; !engine::logStandardOutput(error)) throw cannotLog(dataDirectory_.path(), error);
}

void GameHost::finish() {
    HttpClientAdvance::getInstance()->drain(kLastRequestsLimit);
    engine::director().flushRenames();
    if (const std::string failed = describeFailedSaves(); !failed.empty()) throw std::runtime_error(failed);
}

}  // namespace desktop

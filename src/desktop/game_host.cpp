#include "desktop/game_host.h"

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

#include "account/flows.h"
#include "core/singleton.h"
#include "desktop/device.h"
#include "desktop/toast.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"
#include "net/http_client.h"
#include "save/save_store.h"
#include "save/save_sync.h"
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

/// The line's words on the upload that tries to keep the run on the server, within the end's time; empty when the
/// server holds what the game holds.
std::string keepOnServer(std::chrono::steady_clock::time_point deadline) {
    // Shared, as a reply that comes too late must find it still there.
    const auto outcome = std::make_shared<std::optional<EndUpload>>();
    uploadAtTheEnd(deadline, [outcome](EndUpload result) { *outcome = result; });
    if (!*outcome) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        HttpClientAdvance::getInstance()->drain(left);
    }
    // No answer is no failure: the server may have taken it and be slow to say so, or the upload may still wait its
    // turn behind a post on its way, which holds the one worker.
    if (!*outcome) {
        return "; the upload to the server got no answer in time, so the server may not hold this run";
    }
    switch (**outcome) {
        case EndUpload::NotSignedIn:
        case EndUpload::AlreadyThere:
        case EndUpload::Uploaded: return "";
        case EndUpload::ServerAhead: return "; nothing was uploaded, as the server holds a later save";
        case EndUpload::Held: return "; nothing was uploaded, as a save file could not be read";
        case EndUpload::Failed: return "; the upload to the server failed too";
        case EndUpload::NoTimeLeft:
            return "; there was no time left to upload this run to the server, so the server may not hold it";
    }
    return "";
}

/// The line's words on the posts whose take was sent, whether it left for the server or still waited its turn, and got
/// no answer in time, which the server may have paid and the game never will; empty when there is none.
std::string postsWithoutAnswer() {
    const std::size_t count = PostFlowManager::getUnansweredPostCount();
    const std::string noAnswer = " got no answer within " + std::to_string(kLastRequestsLimit.count()) + " s; ";
    if (count == 0) return "";
    if (count == 1) return "a post being taken" + noAnswer + "its reward may be lost";
    return std::to_string(count) + " posts being taken" + noAnswer + "their rewards may be lost";
}

/// The line that names each file whose last save failed, with the words on the upload that tries to make up for it;
/// empty when every save worked.
std::string failedSaves(std::chrono::steady_clock::time_point deadline) {
    if (!hasFailedSaves()) return "";
    // What was played since the last upload is on the disk no more than on the server, which can still keep it.
    const std::string upload = keepOnServer(deadline);  // at once without an account, as offline
    const std::string failed = describeFailedSaves();
    return failed.empty() ? "" : failed + upload;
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
    const auto deadline = std::chrono::steady_clock::now() + kLastRequestsLimit;
    HttpClientAdvance& client = *HttpClientAdvance::getInstance();
    // The player has left, so nothing new is asked for on their behalf, and the end waits only on what is on its way.
    client.closeGate();
    client.drain(kLastRequestsLimit);
    // A reply that came as the wait ran out is here all the same: a take's pays, rather than be named. Its saves then
    // reach the line, and their renames the flush; and the upload carries what it paid.
    client.deliverArrived();
    engine::director().flushRenames();
    std::string line = failedSaves(deadline);
    if (const std::string posts = postsWithoutAnswer(); !posts.empty()) line += (line.empty() ? "" : "; ") + posts;
    if (!line.empty()) throw std::runtime_error(line);
}

}  // namespace desktop

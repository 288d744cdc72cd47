#include "save/save_sync.h"

#include <optional>

#include "account/account_service_manager.h"
#include "account/flows.h"
#include "core/log.h"
#include "core/singleton.h"
#include "core/text.h"
#include "net/http_client.h"
#include "progress/common_progress.h"
#include "save/integration_save_data.h"
#include "save/records.h"

using GatePass = vell_network::HttpClientAdvance::GatePass;
using vell_util::printAndroidLog;

namespace {

/// What the log says about one try at fetching the server's save.
struct FetchTry {
    const char* successLine;
    const char* failureLine;
};

constexpr FetchTry kFetchTries[] = {
    {"############################# loadUserData success", "############################# loadUserData fail 1"},
    {"######################### loadUserData success 2", "############################ loadUserData fail 2"},
    {"################# loadUserData success 3", nullptr},
};

const AccountServiceManager& account() {
    return *AccountServiceManager::getInstance();
}

bool hasAccount() {
    return account().getUserID() != 0;
}

SaveStoreState& store() {
    return *SaveStoreState::getInstance();
}

/// The play time of a server's text, if it holds one that can be weighed: a whole number of seconds, not negative.
/// None for a text without a configuration record, or whose record holds no such play time.
std::optional<std::int64_t> playTimeIn(const std::string& serverText) {
    const Json server = Json::parse(serverText);
    if (!server.has("config")) return std::nullopt;
    const std::int64_t playTime = ConfigurationSaveData::loadPlayTimeFromSaveData(server["config"]);
    if (playTime < 0) return std::nullopt;  // -1 is the reader's word for none, and no player has played less than 0 s
    return playTime;
}

/// A server's save without a play time never counts as ahead, whatever the device could read of its own. With one,
/// the device can only tell that it is ahead if it could read its own play time.
bool isServerKnownToBeOlder(const std::string& serverText) {
    const auto serverPlayTime = playTimeIn(serverText);
    if (!serverPlayTime) return true;
    return !store().unreadTypes.contains(SaveDataType::Configuration) &&
           *serverPlayTime < CommonProgress::getInstance()->getPlayTime();
}

void applyToGameAndFiles(IntegrationSaveData& record) {
    record.load();
    store().saveLock = false;
    saveAllClient();
}

/// An older save still beats the defaults, but not a file that loaded. False when it holds none of the lost kinds.
bool restoreUnreadTypes(const std::string& serverText) {
    IntegrationSaveData record;
    record.parse(serverText);
    record.keepOnly(store().unreadTypes);
    applyToGameAndFiles(record);
    return record.size() > 0;
}

/// A file that could not be read still holds the player's data, and whatever stood in for it would be saved, uploaded
/// and newer than that data once the file can be read again. So the game stops before it writes or sends anything.
/// The read that found the file has told the player already.
void stopForUnreadableSave(const UnreadableSave& file) {
    printAndroidLog("############################# loadAll stopped at " + file.path);
    store().saveLock = true;  // as it has been since the start: nothing may be written now
}

/// What the server was last seen to take in this run.
struct Uploads : Singleton<Uploads> {
    std::string lastAccepted;
};

/// The one way to the server's copy. A kind that is held stands in for the player's data, and the server's copy,
/// once replaced, would win over that data with its play time: then nothing is sent, and the answer is false.
/// Otherwise `accepted`, if any, hears whether the server took the text.
bool upload(const std::string& text, std::function<void(bool)> accepted = {}) {
    if (!store().unreadableSaves.empty()) return false;
    DataSaveFlowManager::saveUserData(text, [text, accepted = std::move(accepted)](const FlowResult& result) {
        const bool tookIt = result.code == ResultCode::kSuccess;
        if (tookIt) Uploads::getInstance()->lastAccepted = text;
        if (accepted) accepted(tookIt);
    });
    return true;
}

void finishLoad(bool tookServerSave) {
    CommonProgress::getInstance()->setLoadServer(tookServerSave);
    store().saveLock = false;
    CommonProgress::getInstance()->setLoadComplete(true);
}

void fetchServerSave(bool localLoaded, std::size_t attempt) {
    if (attempt == std::size(kFetchTries)) return checkLoad(localLoaded, false);
    DataSaveFlowManager::loadUserData([=](const FlowResult& result) {
        const FetchTry& lines = kFetchTries[attempt];
        if (result.code == ResultCode::kSuccess) {
            printAndroidLog(lines.successLine);
            checkLoad(localLoaded, true);
        } else {
            if (lines.failureLine) printAndroidLog(lines.failureLine);
            fetchServerSave(localLoaded, attempt + 1);
        }
    });
}

void fetchModifiedSave(bool localLoaded) {
    DataSaveFlowManager::loadUserDataModify([=](const FlowResult& result) {
        // The upload below skips the play-time check, so it must only follow a save that really arrived.
        const bool arrived =
            result.code == ResultCode::kSuccess && Json::parse(account().getAccountUserSaveDataModify()).isObject();
        if (!arrived) return fetchServerSave(localLoaded, 0);
        printAndroidLog("############################# loadUserDataModify success");
        checkModifyLoad(true);
        saveAllServer();
    });
}

}  // namespace

void saveAll() {
    saveAllClient();
    checkSaveDataFromServer();
}

void saveAllServer() {
    saveAllClient();
    upload(integrationSaveData());
}

void checkSaveDataFromServer() {
    // Until the start-up load has ended, the game holds defaults that must not reach the server either.
    if (!hasAccount() || store().saveLock) return;
    DataSaveFlowManager::loadUserData([text = integrationSaveData()](const FlowResult& result) {
        if (result.code == ResultCode::kSuccess && segregationSaveDataCheck(account().getAccountUserSaveData())) {
            upload(text);
        }
    });
}

void uploadAtTheEnd(std::chrono::steady_clock::time_point deadline, std::function<void(EndUpload)> done) {
    if (!hasAccount() || store().saveLock) return done(EndUpload::NotSignedIn);
    // Built first, as building it may be the first read of a kind, which may find its file unreadable.
    std::string text = integrationSaveData();
    if (!store().unreadableSaves.empty()) return done(EndUpload::Held);
    if (text == Uploads::getInstance()->lastAccepted) return done(EndUpload::AlreadyThere);
    if (std::chrono::steady_clock::now() >= deadline) return done(EndUpload::NoTimeLeft);
    // The end of the run lets no other request leave, but these two are its own: each passes while it is sent.
    const GatePass checkPasses;
    DataSaveFlowManager::loadUserData([text = std::move(text), done = std::move(done)](const FlowResult& result) {
        if (result.code != ResultCode::kSuccess) return done(EndUpload::Failed);
        if (!segregationSaveDataCheck(account().getAccountUserSaveData())) return done(EndUpload::ServerAhead);
        const GatePass uploadPasses;
        const bool sent =
            upload(text, [done](bool accepted) { done(accepted ? EndUpload::Uploaded : EndUpload::Failed); });
        if (!sent) done(EndUpload::Held);
    });
}

std::string integrationSaveData() {
    if (!hasAccount()) return {};
    IntegrationSaveData record;
    record.save();
    return record.toString();
}

bool segregationSaveData(const std::string& serverText) {
    if (!hasAccount() || vell_util::isEmptyText(serverText)) return false;
    IntegrationSaveData record;
    record.parse(serverText);
    applyToGameAndFiles(record);
    return record.isObject();
}

bool segregationSaveDataCheck(const std::string& serverText) {
    if (vell_util::isEmptyText(serverText)) return true;
    const auto serverPlayTime = playTimeIn(serverText);
    return !serverPlayTime || CommonProgress::getInstance()->getPlayTime() >= *serverPlayTime;
}

void checkLoad(bool localLoaded, bool serverReceived) {
    if (!serverReceived) return finishLoad(false);
    const std::string serverText = account().getAccountUserSaveData();
    if (localLoaded && segregationSaveDataCheck(serverText)) return finishLoad(false);
    finishLoad(isServerKnownToBeOlder(serverText) ? restoreUnreadTypes(serverText) : segregationSaveData(serverText));
}

void checkModifyLoad(bool modifiedReceived) {
    finishLoad(modifiedReceived && segregationSaveData(account().getAccountUserSaveDataModify()));
}

void loadAll() {
    printAndroidLog("############################# loadAll Start");
    CommonProgress::getInstance()->setLoadBackUp(false);
    store().unreadTypes.clear();
    if (const auto unreadable = loadEach(integrationList)) return stopForUnreadableSave(*unreadable);
    const bool localLoaded = store().loadSuccess();
    if (localLoaded) printAndroidLog("############################# loadAll Success");

    if (hasAccount()) {
        fetchModifiedSave(localLoaded);
    } else {
        checkLoad(localLoaded, false);
    }
}

#include "account/account_service_manager.h"
#include "progress/common_progress.h"
#include "progress/costume_progress.h"
#include "progress/gaevolution_progress.h"
#include "progress/log_progress.h"
#include "save/integration_save_data.h"
#include "save/records.h"
#include "save/save_sync.h"
#include "support/advanced_player.h"
#include "support/local_server_fixture.h"
#include "support/rules_fixture.h"
#include "support/scripted_server.h"
#include "support/server_link.h"

using namespace testing;

namespace {

constexpr int kUserId = 42;
constexpr int kLocalBones = 1;
constexpr int kServerBones = 2;
constexpr int kModifiedBones = 3;

std::string saveText(int playTime, int bones) {
    return Json::object({{"config", Json::object({{"PlayTime", playTime}})},
                         {"gamemoney", Json::object({{money::kBones, bones}})}})
        .toString();
}

std::string replyWith(const char* classType, const std::string& text) {
    const Json record =
        Json::object({{"ClassType", classType}, {"ID", kUserId}, {"UserAccountID", kUserId}, {"SaveData", text}});
    return Json::object({{"ResultCode", 0}, {"AccountObjects", Json::array({record})}}).toString();
}

std::string serverSave(const std::string& text) {
    return replyWith("account_user_save", text);
}

std::string modifiedSave(const std::string& text) {
    return replyWith("account_user_save_modify", text);
}

const std::string kAccepted = R"({"ResultCode": 0})";
const std::string kRefused = R"({"ResultCode": 1})";

class SaveSyncTest : public RulesTest {
protected:
    /// The files of a player who has played for 100 seconds.
    static void writeLocalSaves() {
        loadAll();
        CommonProgress::getInstance()->setPlayTime(100);
        wallet().setCurrentValue(money::kBones, kLocalBones);
        addDogs({1});
        saveAllClient();
        restart();
    }

    void logIn(const std::vector<std::string>& replies) {
        link.emplace(server.url());
        AccountServiceManager::getInstance()->setUserID(kUserId);
        for (const std::string& reply : replies) server.queue(ScriptedServer::sealed(reply));
    }

    /// The bytes of each file of the data directory, or what lies in its place.
    std::map<std::string, std::string> saveFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dirs.writable())) {
            const std::string name = entry.path().filename();
            if (entry.is_symlink()) {
                files[name] = "link to " + std::filesystem::read_symlink(entry).string();
            } else {
                files[name] = entry.is_directory() ? "folder" : entry.is_fifo() ? "pipe" : dirs.readWritable(name);
            }
        }
        return files;
    }

    int uploads() const {
        return static_cast<int>(std::ranges::count_if(
            server.forms(), [](const std::string& form) { return form.find("SaveUserData") != std::string::npos; }));
    }

    /// A start with the real local server, some play, and the yard's full save; answers the integrated save then.
    static Json playOneSession(const std::function<void()>& play) {
        restart();
        LocalServerFixture local;
        local.logIn();
        loadAll();
        local.link.settle();
        play();
        saveAll();
        local.link.settle();
        return Json::parse(integrationSaveData());
    }

    ScriptedServer server;
    std::optional<ServerLink> link;
};

struct StartUp {
    const char* name;
    bool hasLocalSaves;
    std::vector<std::string> replies;  ///< The first answers the request for a modified save.
    int bones;
    bool fromServer = false;
    int uploads = 0;
};

void PrintTo(const StartUp& startUp, std::ostream* out) {
    *out << startUp.name;
}

const std::string kAhead = serverSave(saveText(101, kServerBones));

const StartUp kStartUps[] = {
    {"EqualPlayTime", true, {kRefused, serverSave(saveText(100, kServerBones))}, kLocalBones},
    {"ServerAhead", true, {kRefused, kAhead}, kServerBones, true},
    {"ServerAnswersTheThirdTry", true, {kRefused, kRefused, kRefused, kAhead}, kServerBones, true},
    {"ServerNeverAnswers", true, {kRefused, kRefused, kRefused, kRefused}, kLocalBones},
    {"ServerSaveEmpty", true, {kRefused, serverSave("0")}, kLocalBones},
    {"ServerSaveGarbled", true, {kRefused, serverSave("{\"config\":")}, kLocalBones},
    {"ServerSaveWithoutConfig", true, {kRefused, serverSave(R"({"gamemoney":{"gamemoney03":2}})")}, kLocalBones},
    {"NoFilesAndAServerSave", false, {kRefused, serverSave(saveText(0, kServerBones))}, kServerBones, true},
    {"NoFilesAndAServerSaveWithoutPlayTime",
     false,
     {kRefused, serverSave(R"({"gamemoney":{"gamemoney03":2}})")},
     kServerBones,
     true},
    {"NoFilesAndNoServerSave", false, {kRefused, serverSave("")}, 0},
    {"NoFilesAndNoAnswer", false, {kRefused, kRefused, kRefused, kRefused}, 0},
    {"ModifiedSaveThoughBehind", true, {modifiedSave(saveText(5, kModifiedBones)), kAccepted}, kModifiedBones, true, 1},
    {"ModifiedSaveMissing", false, {kAccepted, kAhead}, kServerBones, true},
    {"ModifiedSaveGarbled", false, {modifiedSave("[1"), kAhead}, kServerBones, true},
};

class StartUpTest : public SaveSyncTest, public WithParamInterface<StartUp> {};

TEST_P(StartUpTest, EndsWithTheRightSideAndTheLockOff) {
    const StartUp& startUp = GetParam();
    if (startUp.hasLocalSaves) writeLocalSaves();
    logIn(startUp.replies);

    loadAll();
    saveAll();
    EXPECT_FALSE(CommonProgress::getInstance()->getLoadComplete());
    EXPECT_EQ(exists("gamemoney.sav.new"), startUp.hasLocalSaves) << "nothing is written while the replies are out";
    link->settle();

    EXPECT_TRUE(CommonProgress::getInstance()->getLoadComplete());
    EXPECT_FALSE(SaveStoreState::getInstance()->saveLock);
    EXPECT_EQ(CommonProgress::getInstance()->getLoadServer(), startUp.fromServer);
    EXPECT_EQ(wallet().getCurrentValue(money::kBones), startUp.bones);
    EXPECT_EQ(Json::parse(readSave("gamemoney.sav.new"))["gamemoney"][money::kBones].asInt(), startUp.bones);
    EXPECT_EQ(server.requests().size(), startUp.replies.size());
    EXPECT_EQ(uploads(), startUp.uploads);
}

INSTANTIATE_TEST_SUITE_P(Reconciliation, StartUpTest, ValuesIn(kStartUps), PrintToStringParamName());

TEST_F(SaveSyncTest, TheStartUpLogsEachTry) {
    const std::string start = "############################# loadAll Start";
    const std::string loaded = "############################# loadAll Success";
    const std::string fail1 = "############################# loadUserData fail 1";
    const std::string fail2 = "############################ loadUserData fail 2";
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{modifiedSave(saveText(5, kModifiedBones)), kAccepted},
         {start, loaded, "############################# loadUserDataModify success"}},
        {{kRefused, kAhead}, {start, loaded, "############################# loadUserData success"}},
        {{kRefused, kRefused, kAhead}, {start, loaded, fail1, "######################### loadUserData success 2"}},
        {{kRefused, kRefused, kRefused, kAhead},
         {start, loaded, fail1, fail2, "################# loadUserData success 3"}},
        {{kRefused, kRefused, kRefused, kRefused}, {start, loaded, fail1, fail2}},
    };
    for (const auto& [replies, lines] : cases) {
        writeLocalSaves();
        logIn(replies);
        logLines.clear();
        loadAll();
        link->settle();
        std::erase_if(logLines, [](const std::string& line) {
            return line.find("loadAll") == std::string::npos && line.find("loadUserData") == std::string::npos;
        });
        EXPECT_EQ(logLines, lines);
        link.reset();
        restart();
    }
}

/// The device has a level-1 dog and has played for 100 seconds; the server's save has a level-2 dog.
struct Loss {
    const char* name;
    const char* garbledFile;
    int serverPlayTime;
    int playTime;
    int bones;
    int dogLevel;
    bool fromServer = true;
};

void PrintTo(const Loss& loss, std::ostream* out) {
    *out << loss.name;
}

const Loss kLosses[] = {
    {"OlderServerGivesOnlyTheLostDogs", "dog.sav.new", 99, 100, kLocalBones, 2},
    {"OlderServerGivesOnlyTheLostMoney", "gamemoney.sav.new", 99, 100, kServerBones, 1},
    {"OlderServerLacksTheLostRecord", "quest.sav.new", 99, 100, kLocalBones, 1, false},
    {"ServerAsOldGivesAll", "dog.sav.new", 100, 100, kServerBones, 2},
    {"LostPlayTimeTakesAll", "configuration.sav.new", 99, 99, kServerBones, 2},
};

class UnreadableFileTest : public SaveSyncTest, public WithParamInterface<Loss> {};

TEST_P(UnreadableFileTest, CostsNoRecordThatIsKnownToBeNewer) {
    const Loss& loss = GetParam();
    writeLocalSaves();
    dirs.putWritable(loss.garbledFile, "garbled");
    Json onServer = Json::parse(saveText(loss.serverPlayTime, kServerBones));
    onServer.set("dog", Json::parse(R"({"array": [{"Keycode": "dog02"}]})"));
    logIn({kRefused, serverSave(onServer.toString())});
    loadAll();
    link->settle();
    EXPECT_EQ(CommonProgress::getInstance()->getLoadServer(), loss.fromServer);

    link.reset();
    restart();
    loadAll();
    EXPECT_TRUE(SaveStoreState::getInstance()->loadSuccess()) << "the garbled file is written anew";
    EXPECT_EQ(CommonProgress::getInstance()->getPlayTime(), loss.playTime);
    EXPECT_EQ(wallet().getCurrentValue(money::kBones), loss.bones);
    EXPECT_EQ(dogs().getMaxLevel(), loss.dogLevel);
}

INSTANTIATE_TEST_SUITE_P(Reconciliation, UnreadableFileTest, ValuesIn(kLosses), PrintToStringParamName());

/// What the server may hold for a device that has played for 100 seconds with 1 bone and a dog, and what the device
/// holds once its file can be read again.
struct ServerCopy {
    const char* name;
    std::string text;
    int playTime = 100;
    int bones = kLocalBones;
};

const ServerCopy kServerCopies[] = {
    {"Ahead", saveText(101, kServerBones), 101, kServerBones},
    {"AheadWithoutMoney", R"({"config":{"PlayTime":101}})", 101},
    {"AsOld", saveText(100, kServerBones)},
    {"Older", saveText(99, kServerBones)},
    {"WithoutPlayTime", R"({"gamemoney":{"gamemoney03":2}})"},
    {"None", ""},
};

class UnreadableSaveAtStartTest : public SaveSyncTest, public WithParamInterface<const char*> {};

TEST_P(UnreadableSaveAtStartTest, StopsTheGameWhateverTheServerHoldsAndCostsNothingOnceMended) {
    const std::filesystem::path file = dirs.writable() / GetParam();
    const std::filesystem::path aside = dirs.writable().parent_path() / "aside";
    for (const ServerCopy& copy : kServerCopies) {
        SCOPED_TRACE(copy.name);
        std::filesystem::remove_all(dirs.writable());
        std::filesystem::create_directories(dirs.writable());
        writeLocalSaves();
        std::filesystem::rename(file, aside);
        const std::string reason = dirs.putUnreadable(file.filename(), TempGameDirs::Unreadable::IoError).message();
        const auto before = saveFiles();
        std::vector<std::string> stops;
        SaveStoreState::getInstance()->cannotLoad = [&](const std::string& line) { stops.push_back(line); };
        logIn({});
        const std::size_t asked = server.requests().size();

        loadAll();
        link->settle();
        EXPECT_THAT(stops, ElementsAre("cannot read the save file " + file.string() + ": " + reason));
        EXPECT_FALSE(CommonProgress::getInstance()->getLoadComplete());
        EXPECT_TRUE(SaveStoreState::getInstance()->saveLock);
        wallet().setCurrentValue(money::kBones, 7);
        saveAll();
        link->settle();
        EXPECT_EQ(saveFiles(), before);
        EXPECT_EQ(server.requests().size(), asked) << "the server is neither asked nor sent anything";

        link.reset();
        restart();
        std::filesystem::remove(file);
        std::filesystem::rename(aside, file);
        logIn({kRefused, serverSave(copy.text)});
        loadAll();
        link->settle();
        EXPECT_TRUE(CommonProgress::getInstance()->getLoadComplete());
        EXPECT_EQ(CommonProgress::getInstance()->getPlayTime(), copy.playTime);
        EXPECT_EQ(wallet().getCurrentValue(money::kBones), copy.bones);
        EXPECT_EQ(dogs().getDogCount(), 1);
        link.reset();
        restart();
    }
}

INSTANTIATE_TEST_SUITE_P(Reconciliation, UnreadableSaveAtStartTest,
                         Values("configuration.sav.new", "gamemoney.sav.new", "dog.sav.new"));

/// A money file that stops being readable after the start-up load, and what happens to the copy before it so that a
/// load reaches it.
struct LateDamage {
    const char* name;
    const char* unreadableFile;
    const char* garbledFile = nullptr;
    const char* removedFile = nullptr;
};

void PrintTo(const LateDamage& damage, std::ostream* out) {
    *out << damage.name;
}

const LateDamage kLateDamages[] = {
    {"CurrentCopy", "gamemoney.sav.new"},
    {"TempCopy", "gamemoney.sav.new.temp", nullptr, "gamemoney.sav.new"},
    {"OlderCopy", "gamemoney.sav", "gamemoney.sav.new"},
    {"BackUp", "_gamemoney.sav.new", "gamemoney.sav.new"},
};

class UnreadableSaveLaterTest : public SaveSyncTest, public WithParamInterface<LateDamage> {
protected:
    std::map<std::string, std::string> moneyFiles() const {
        auto files = saveFiles();
        std::erase_if(files, [](const auto& file) { return file.first.find("gamemoney") == std::string::npos; });
        return files;
    }
};

TEST_P(UnreadableSaveLaterTest, IsNeverWrittenOverNorItsKindUploadedAndStopsTheGame) {
    const LateDamage& damage = GetParam();
    const std::string path = (dirs.writable() / damage.unreadableFile).string();
    for (const auto way : TempGameDirs::kEveryWay) {
        SCOPED_TRACE(static_cast<int>(way));
        std::filesystem::remove_all(dirs.writable());
        std::filesystem::create_directories(dirs.writable());
        writeLocalSaves();
        const std::string behind = serverSave(saveText(50, kServerBones));
        logIn({kRefused, serverSave(saveText(100, kServerBones)), behind, kAccepted, behind, kAccepted, kAccepted});
        loadAll();
        link->settle();
        ASSERT_TRUE(CommonProgress::getInstance()->getLoadComplete());
        std::vector<std::string> stops;
        SaveStoreState::getInstance()->cannotLoad = [&](const std::string& line) { stops.push_back(line); };
        saveAll();  // the timed save, whose upload waits for the server's answer
        const int uploadsBefore = uploads();

        std::filesystem::remove(dirs.writable() / damage.unreadableFile);
        if (damage.garbledFile) dirs.putWritable(damage.garbledFile, "garbled");
        if (damage.removedFile) std::filesystem::remove(dirs.writable() / damage.removedFile);
        const std::string reason = dirs.putUnreadable(damage.unreadableFile, way).message();
        const auto before = moneyFiles();

        load(SaveDataType::GameMoney);  // as a progress does when it is first used
        EXPECT_THAT(stops, ElementsAre("cannot read the save file " + path + ": " + reason));
        wallet().setCurrentValue(money::kBones, 7);
        save(SaveDataType::GameMoney);
        saveAllClient();
        saveAll();
        link->settle();
        saveBackUp(SaveDataType::GameMoney);
        segregationSaveData(saveText(200, 9));
        saveAllServer();
        link->settle();
        load(SaveDataType::GameMoney);
        EXPECT_EQ(moneyFiles(), before);
        EXPECT_EQ(uploads(), uploadsBefore);
        EXPECT_EQ(stops.size(), 1);

        addDogs({3});
        save(SaveDataType::Dog);
        EXPECT_THAT(readSave("dog.sav.new"), HasSubstr("dog03")) << "the other kinds are still saved";
        link.reset();
        restart();
    }
}

INSTANTIATE_TEST_SUITE_P(EachCopy, UnreadableSaveLaterTest, ValuesIn(kLateDamages), PrintToStringParamName());

// Building a record can be the first use of a progress, which reads its kind then: the save that follows must not go
// over the file that this very read found unreadable.
TEST_F(SaveSyncTest, ASaveThatMakesTheFirstReadOfItsKindLeavesAnUnreadableFileAsItIs) {
    const std::string path = (dirs.writable() / "gaevolution.sav.new").string();
    for (const auto way : TempGameDirs::kEveryWay) {
        SCOPED_TRACE(static_cast<int>(way));
        std::filesystem::remove_all(dirs.writable());
        std::filesystem::create_directories(dirs.writable());
        writeLocalSaves();
        loadAll();
        ASSERT_TRUE(CommonProgress::getInstance()->getLoadComplete());
        std::vector<std::string> stops;
        SaveStoreState::getInstance()->cannotLoad = [&](const std::string& line) { stops.push_back(line); };
        GaevolutionProgress::destroyInstance();
        std::filesystem::remove(path);
        const std::string reason = dirs.putUnreadable("gaevolution.sav.new", way).message();
        const auto before = saveFiles();

        save(SaveDataType::Gaevolution);
        EXPECT_EQ(saveFiles(), before);
        EXPECT_THAT(stops, ElementsAre("cannot read the save file " + path + ": " + reason));
        restart();
    }
}

TEST_F(SaveSyncTest, AServerSaveWithoutPlayTimeIsReplacedByTheDevices) {
    writeLocalSaves();
    logIn({kRefused, serverSave(R"({"gamemoney":{"gamemoney03":2},"dog":{"array":[]}})"),
           serverSave(R"({"gamemoney":{"gamemoney03":2}})"), kAccepted});
    loadAll();
    link->settle();
    EXPECT_FALSE(CommonProgress::getInstance()->getLoadServer());
    saveAll();
    link->settle();
    EXPECT_EQ(uploads(), 1);
    const std::string uploaded = server.forms().back();
    EXPECT_THAT(uploaded, HasSubstr("PlayTime")) << "the device's own save";
    EXPECT_EQ(wallet().getCurrentValue(money::kBones), kLocalBones);
    EXPECT_EQ(dogs().getDogCount(), 1);
}

/// The "config" of a server's copy whose play time cannot be weighed; an empty one means no "config" at all.
struct ConfigWithoutPlayTime {
    const char* name;
    const char* config;
};

void PrintTo(const ConfigWithoutPlayTime& copy, std::ostream* out) {
    *out << copy.name;
}

const ConfigWithoutPlayTime kConfigsWithoutPlayTime[] = {
    {"NoConfig", ""},
    {"ConfigANumber", "5"},
    {"ConfigNull", "null"},
    {"ConfigAnArray", "[]"},
    {"NoPlayTime", "{}"},
    {"PlayTimeNull", R"({"PlayTime": null})"},
    {"PlayTimeText", R"({"PlayTime": "abc"})"},
    {"PlayTimeNumberAsText", R"({"PlayTime": "120"})"},
    {"PlayTimeTrue", R"({"PlayTime": true})"},
    {"PlayTimeNegative", R"({"PlayTime": -5})"},
    {"PlayTimeMinusOne", R"({"PlayTime": -1})"},
    {"PlayTimeFraction", R"({"PlayTime": 1.5})"},
    {"PlayTimeWithAPoint", R"({"PlayTime": 120.0})"},
    {"PlayTimeHuge", R"({"PlayTime": 1e300})"},
    {"PlayTimeTwoToThe63", R"({"PlayTime": 9223372036854775808})"},
    {"PlayTimeTwoToThe64", R"({"PlayTime": 18446744073709551616})"},
};

class ServerCopyWithoutPlayTimeTest : public SaveSyncTest, public WithParamInterface<ConfigWithoutPlayTime> {
protected:
    /// The device's save that the last upload sent.
    Json lastUpload() const {
        const std::string form = server.forms().back();
        const std::size_t data = form.find("&data=") + std::string_view("&data=").size();
        return Json::parse(form.substr(data, form.find("&service=") - data));
    }
};

TEST_P(ServerCopyWithoutPlayTimeTest, OnlyFillsTheKindsThatFellBackAndGivesWayToTheDevice) {
    Json onServer = Json::parse(R"({"gamemoney": {"gamemoney03": 2}, "dog": {"array": [{"Keycode": "dog02"}]}})");
    if (*GetParam().config) onServer.set("config", Json::parse(GetParam().config));
    const std::string copy = serverSave(onServer.toString());
    // Whatever the device could read of its own: its configuration, the kind that holds its play time, among them.
    const std::vector<std::string> garbledFiles[] = {
        {}, {"configuration.sav.new"}, {"dog.sav.new"}, {"configuration.sav.new", "dog.sav.new"}};
    for (const auto& garbled : garbledFiles) {
        SCOPED_TRACE(testing::PrintToString(garbled));
        std::filesystem::remove_all(dirs.writable());
        std::filesystem::create_directories(dirs.writable());
        writeLocalSaves();
        for (const std::string& file : garbled) dirs.putWritable(file, "garbled");
        logIn({kRefused, copy, copy, kAccepted});
        const int uploadsBefore = uploads();

        loadAll();
        link->settle();
        const bool dogLost = std::ranges::find(garbled, "dog.sav.new") != garbled.end();
        EXPECT_EQ(wallet().getCurrentValue(money::kBones), kLocalBones);
        EXPECT_EQ(dogs().getMaxLevel(), dogLost ? 2 : 1);
        EXPECT_EQ(Json::parse(readSave("gamemoney.sav.new"))["gamemoney"][money::kBones].asInt(), kLocalBones);

        saveAll();
        link->settle();
        EXPECT_EQ(uploads() - uploadsBefore, 1);
        EXPECT_EQ(lastUpload()["gamemoney"][money::kBones].asInt(), kLocalBones);
        link.reset();
        restart();
    }
}

INSTANTIATE_TEST_SUITE_P(Reconciliation, ServerCopyWithoutPlayTimeTest, ValuesIn(kConfigsWithoutPlayTime),
                         PrintToStringParamName());

TEST_F(SaveSyncTest, AFullSaveIsUploadedUnlessTheServerIsAheadOrSilent) {
    writeLocalSaves();
    loadAll();
    logIn({kAhead, kRefused, serverSave(saveText(100, kServerBones)), kAccepted});
    for (const int expectedUploads : {0, 0, 1}) {
        saveAll();
        link->settle();
        EXPECT_EQ(uploads(), expectedUploads);
    }
    EXPECT_EQ(wallet().getCurrentValue(money::kBones), kLocalBones);
}

TEST_F(SaveSyncTest, TheLocalServerRestoresAPlayerWhoseFilesAreGone) {
    const Json before = playOneSession([] { becomeAdvancedPlayer(); });
    for (const SaveDataType type : integrationList) {
        std::filesystem::remove(dirs.writable() / (getSaveFileName(type) + ".new"));
    }
    const Json after = playOneSession([] { EXPECT_TRUE(CommonProgress::getInstance()->getLoadServer()); });
    for (const char* record : {"config", "gamemoney", "dog", "dog_collection", "upgrade", "hotel"}) {
        EXPECT_EQ(after[record].toString(), before[record].toString());
    }
}

TEST_F(SaveSyncTest, AKindThatCannotBeSavedIsBroughtBackByTheServersCopy) {
    const std::filesystem::path inTheWay = dirs.writable() / "gamemoney.sav.new.temp";
    const auto playTime = [] { return CommonProgress::getInstance()->getPlayTime(); };
    playOneSession([] {
        CommonProgress::getInstance()->setPlayTime(100);
        wallet().setCurrentValue(money::kBones, 900);
    });
    playOneSession([&] {
        std::filesystem::create_directory(inTheWay);
        CommonProgress::getInstance()->setPlayTime(200);
        wallet().setCurrentValue(money::kBones, 7000);
    });
    EXPECT_EQ(ConfigurationSaveData::loadPlayTimeFromSaveData(Json::parse(readSave("configuration.sav.new"))["config"]),
              100)
        << "the files claim no play that they do not hold";
    std::filesystem::remove(inTheWay);
    playOneSession([&] {
        EXPECT_TRUE(CommonProgress::getInstance()->getLoadServer());
        EXPECT_EQ(playTime(), 200);
        EXPECT_EQ(wallet().getCurrentValue(money::kBones), 7000);
    });
    EXPECT_THAT(readSave("gamemoney.sav.new"), HasSubstr("7000"));
    playOneSession([] { EXPECT_EQ(wallet().getCurrentValue(money::kBones), 7000); });
}

/// The end of a run whose saves fail: the device has played for 100 seconds and now holds 7 bones, which its files do
/// not.
struct EndOfRun {
    const char* name;
    std::vector<std::string> replies;
    EndUpload outcome;
    int uploads;
};

void PrintTo(const EndOfRun& end, std::ostream* out) {
    *out << end.name;
}

const std::string kBehind = serverSave(saveText(50, kServerBones));

const EndOfRun kEndsOfRuns[] = {
    {"ServerBehind", {kBehind, kAccepted}, EndUpload::Uploaded, 1},
    {"ServerAsFar", {serverSave(saveText(100, kServerBones)), kAccepted}, EndUpload::Uploaded, 1},
    {"ServerAhead", {kAhead}, EndUpload::ServerAhead, 0},
    {"ServerCannotBeAsked", {kRefused}, EndUpload::Failed, 0},
    {"ServerRefusesTheUpload", {kBehind, kRefused}, EndUpload::Failed, 1},
    {"ServerAnswersNotFound", {}, EndUpload::Failed, 0},
};

class EndOfRunTest : public SaveSyncTest, public WithParamInterface<EndOfRun> {
protected:
    /// A start with the server's copy as far as the device's.
    void start(const std::vector<std::string>& laterReplies) {
        writeLocalSaves();
        std::vector<std::string> replies = {kRefused, serverSave(saveText(100, kLocalBones))};
        replies.insert(replies.end(), laterReplies.begin(), laterReplies.end());
        logIn(replies);
        loadAll();
        link->settle();
        ASSERT_TRUE(CommonProgress::getInstance()->getLoadComplete());
        wallet().setCurrentValue(money::kBones, 7);
    }

    /// The outcomes that the upload at the end told, once it has settled.
    std::vector<EndUpload> uploadAtTheEndOfTheRun(
        std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max()) {
        std::vector<EndUpload> outcomes;
        uploadAtTheEnd(deadline, [&](EndUpload outcome) { outcomes.push_back(outcome); });
        if (link) link->settle();
        return outcomes;
    }
};

TEST_P(EndOfRunTest, UploadsWhatTheGameHoldsUnlessTheServerIsAhead) {
    const EndOfRun& end = GetParam();
    start(end.replies);
    const std::size_t asked = server.requests().size();
    EXPECT_THAT(uploadAtTheEndOfTheRun(), ElementsAre(end.outcome));
    EXPECT_EQ(uploads(), end.uploads);
    if (end.uploads > 0) {
        EXPECT_THAT(server.forms().back(), HasSubstr(R"("gamemoney03":7)"));
    }
    EXPECT_EQ(server.requests().size() - asked, std::max<std::size_t>(end.replies.size(), 1));
}

INSTANTIATE_TEST_SUITE_P(SavesFailing, EndOfRunTest, ValuesIn(kEndsOfRuns), PrintToStringParamName());

TEST_F(EndOfRunTest, SendsNothingWithoutAnAccountOrBeforeTheStartUpLoadHasEnded) {
    writeLocalSaves();
    EXPECT_THAT(uploadAtTheEndOfTheRun(), ElementsAre(EndUpload::NotSignedIn)) << "no account";
    logIn({});
    EXPECT_THAT(uploadAtTheEndOfTheRun(), ElementsAre(EndUpload::NotSignedIn)) << "the game holds defaults still";
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(EndOfRunTest, SendsNothingThatTheRunsLastUploadHolds) {
    start({kBehind, kAccepted, kBehind, kRefused, kBehind, kAccepted});
    saveAll();
    link->settle();
    const std::size_t asked = server.requests().size();
    EXPECT_THAT(uploadAtTheEndOfTheRun(), ElementsAre(EndUpload::AlreadyThere));
    EXPECT_EQ(server.requests().size(), asked);

    wallet().setCurrentValue(money::kBones, 8);
    saveAll();  // which the server refuses
    link->settle();
    EXPECT_THAT(uploadAtTheEndOfTheRun(), ElementsAre(EndUpload::Uploaded));
    EXPECT_EQ(uploads(), 3);
}

// Nobody would wait for its answer; but the answers that need none are given as ever.
TEST_F(EndOfRunTest, SendsNothingOnceTheEndsTimeHasRunOut) {
    const auto past = std::chrono::steady_clock::now();
    EXPECT_THAT(uploadAtTheEndOfTheRun(past), ElementsAre(EndUpload::NotSignedIn));
    start({kBehind, kAccepted});
    const std::size_t asked = server.requests().size();
    EXPECT_THAT(uploadAtTheEndOfTheRun(past), ElementsAre(EndUpload::NoTimeLeft));
    EXPECT_EQ(server.requests().size(), asked);
    EXPECT_THAT(uploadAtTheEndOfTheRun(), ElementsAre(EndUpload::Uploaded));
    EXPECT_THAT(uploadAtTheEndOfTheRun(past), ElementsAre(EndUpload::AlreadyThere));
}

TEST_F(EndOfRunTest, SendsNothingWhileASaveFileCannotBeRead) {
    start({kBehind, kAccepted});
    SaveStoreState::getInstance()->cannotLoad = [](const std::string&) {};
    std::filesystem::remove(dirs.writable() / "gamemoney.sav.new");
    dirs.putUnreadable("gamemoney.sav.new", TempGameDirs::Unreadable::IoError);
    load(SaveDataType::GameMoney);
    const std::size_t asked = server.requests().size();
    EXPECT_THAT(uploadAtTheEndOfTheRun(), ElementsAre(EndUpload::Held));
    EXPECT_EQ(server.requests().size(), asked);
}

TEST_F(SaveSyncTest, TheIntegratedSaveHoldsFifteenRecordsInOrder) {
    EXPECT_EQ(integrationSaveData(), "");
    logIn({});
    EXPECT_THAT(
        Json::parse(integrationSaveData()).members(),
        ElementsAre(Key("config"), Key("gamemoney"), Key("dog"), Key("dog_collection"), Key("upgrade"), Key("mission"),
                    Key("social_achievement"), Key("episode"), Key("strollUpgrade"), Key("stroll"), Key("hotel"),
                    Key("share_photo"), Key("copy_machine"), Key("gaevolution"), Key("quest")));
}

TEST_F(SaveSyncTest, AServerSaveMayHoldTheStrollUnderItsEarlyName) {
    logIn({});
    addDogs({3});
    segregationSaveData(R"({"upgrade": {"Costume": [{"Type": 1, "Level": 1, "IsOpen": true}]}})");
    EXPECT_TRUE(CostumeProgress::getInstance()->getIsOpen(CostumeType::school, 1));
    EXPECT_EQ(dogs().getDogCount(), 1);
}

TEST_F(SaveSyncTest, BothKindsOfLogReachTheServer) {
    logIn({kAccepted, kAccepted});
    auto* log = LogProgress::getInstance();
    log->addMoneyGetLogIfPoop("Dig", money::kBones, 9);
    log->addMoneyGetLogIfPoop("Dig", money::kPoop, 3);
    log->addLogByAdsView("DigAd");
    for (int second = 0; second < 5; ++second) {
        log->updateLog(1);
        link->settle();
    }
    EXPECT_THAT(server.forms(), ElementsAre(AllOf(HasSubstr("SendMoneyLog"), HasSubstr(money::kPoop)),
                                            AllOf(HasSubstr("SendClientLog"), HasSubstr("DigAd"))));
}

}  // namespace

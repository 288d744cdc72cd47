/*
 * Drives the save store against real files in a temporary directory and checks which copy a load
 * picks, when a save is skipped, held back or tried again, and what the log, the player and
 * describeFailedSaves are told. A typical test loads, puts something in the way on the disk, saves
 * one kind or ends a SavePass, and reads the files back. The game's state lies in singletons, so
 * restart() marks the start of another run within a test. A SavePass does its closing work when it
 * goes out of scope, which is why many stand alone in braces. Tables of cases feed the
 * parameterised tests.
 */
#include <cstring>
#include <fstream>

#include "account/account_service_manager.h"
#include "core/codecs.h"
#include "core/settings.h"
#include "engine/files.h"
#include "progress/common_progress.h"
#include "progress/cool_times.h"
#include "progress/game_config_progress.h"
#include "progress/quest_progress.h"
#include "progress/upgrade_progress.h"
#include "save/integration_save_data.h"
#include "save/records.h"
#include "save/save_store.h"
#include "save/save_sync.h"
#include "support/advanced_player.h"
#include "support/full_disk.h"
#include "support/rules_fixture.h"

using namespace testing;
using Type = SaveDataType;

/// Names a record by its save's object name in test listings.
void PrintTo(SaveDataType type, std::ostream* out) {
    *out << createSaveByType(type)->getObjectName();
}

namespace {

class SaveStoreTest : public RulesTest {
protected:
    // The keycode goes into the text unescaped, so it must hold no quote or backslash:
    // dogFile("dog06") gives {"dog":{"array":[{"Keycode":"dog06"}]}}.
    static std::string dogFile(const std::string& keycode) {
        return R"({"dog":{"array":[{"Keycode":")" + keycode + R"("}]}})";
    }

    // Parses the file anew, so it shows what a later run would load and not what CommonProgress
    // holds at the moment.
    std::int64_t playTimeOnDisk(const std::string& fileName = "configuration.sav.new") const {
        return ConfigurationSaveData::loadPlayTimeFromSaveData(Json::parse(readSave(fileName))["config"]);
    }

    // A record is first written under its name with .temp added and then renamed, so a folder at
    // that name makes the write fail while the previous copy stays readable.
    void block(const std::string& fileName) const {
        std::filesystem::create_directory(dirs.writable() / (fileName + ".temp"));
    }

    // Removing a name that is not there does nothing, so tests may call this whether or not the
    // file was blocked.
    void clear(const std::string& fileName) const { std::filesystem::remove(dirs.writable() / (fileName + ".temp")); }

    // Starts a new run that loads the dogs alone. The empty text stands for any count other than
    // one, so it means that no dog was loaded or that there were several.
    static std::string loadedDog() {
        restart();
        const Type dog[] = {Type::Dog};
        loadEach(dog);
        return dogs().getDogCount() == 1 ? dogs().findDog(1)->getKeycode() : "";
    }
};

// Nothing has been loaded here, so the save lock is still on.
TEST_F(SaveStoreTest, TheLockHoldsBackAllButTheTerms) {
    saveAllClient();
    save(Type::Terms);
    EXPECT_TRUE(exists("terms.sav.new"));
    EXPECT_FALSE(exists("dog.sav.new"));
}

TEST_F(SaveStoreTest, AFirstStartGivesTheDefaults) {
    loadAll();
    EXPECT_EQ(wallet().getCurrentValue(money::kFood), 5);
    EXPECT_EQ(UpgradeProgress::getInstance()->getDt(UpgradeType::aditem2), 300);
    EXPECT_EQ(StrollUpgradeProgress::getInstance()->getDt(StrollUpgradeType::aditem3), 300);
    // Finding no file is not a successful load, yet the lock must end all the same, or a new
    // player's progress could not be saved.
    EXPECT_FALSE(SaveStoreState::getInstance()->loadSuccess() || SaveStoreState::getInstance()->saveLock);
    EXPECT_TRUE(CommonProgress::getInstance()->getLoadComplete());
}

TEST_F(SaveStoreTest, EachCopyStandsInForTheOneBefore) {
    // The copies run from the last resort to the first choice, and each round leaves the earlier
    // files in place, so the file just added must win over those below it. The plain dog.sav is
    // left out, because a load from it writes the data anew and removes the older copies, which
    // would spoil the later rounds.
    const std::pair<const char*, const char*> copies[] = {{"_dog.sav", "dog01"},
                                                          {"_dog.sav.new.temp", "dog02"},
                                                          {"_dog.sav.new", "dog03"},
                                                          {"dog.sav.new.temp", "dog04"},
                                                          {"dog.sav.new", "dog05"}};
    for (const auto& [fileName, keycode] : copies) {
        putSave(fileName, dogFile(keycode));
        EXPECT_EQ(loadedDog(), keycode);
        // The names that begin with an underscore are the backups. The flag must therefore be true
        // for the first three rounds and false again from the fourth.
        EXPECT_EQ(CommonProgress::getInstance()->getLoadBackUp(), fileName[0] == '_');
    }
    EXPECT_TRUE(exists("_dog.sav"));
}

TEST_F(SaveStoreTest, EachFallbackIsLogged) {
    const std::string start = "############################# loadFromFile start";
    const std::string backUpStart = "############################# loadFromFileBackup start";
    const std::string noFile = "############################# loadFromFile Fail!!   1";
    const std::string noBackUp = "####################### loadFromFileBackup load Fail!!   1";
    struct Case {
        Type type;
        std::vector<std::pair<const char*, const char*>> files;  ///< Plain text, or raw bytes after a "!".
        std::vector<std::string> lines;
    };
    // A failure line ends in 1 where there is no file, 2 where the bytes are not an encrypted save
    // and 3 where the decrypted text does not parse. The hotel has no backup, so its backup name
    // is logged empty. In the third case both dog.sav.new and dog.sav fail, but one line covers
    // them. The last case shows that an object without the kind's own key still counts as loaded.
    const Case cases[] = {
        {Type::Hotel, {}, {start, "hotel.sav", noFile, backUpStart, "", noBackUp}},
        {Type::Dog,
         {{"dog.sav.new", "!garbled"}},
         {start, "dog.sav", "############################# loadFromFile Fail!!   2", backUpStart, "_dog.sav",
          noBackUp}},
        {Type::Dog,
         {{"dog.sav.new", "{\"dog\":"}, {"dog.sav", "[1"}, {"_dog.sav", "!garbled"}},
         {start, "dog.sav", "############################# loadFromFile Fail!!   3", backUpStart, "_dog.sav",
          "###################### loadFromFileBackup load Fail!!   2"}},
        {Type::Dog,
         {{"_dog.sav", "{"}},
         {start, "dog.sav", noFile, backUpStart, "_dog.sav",
          "###################### loadFromFileBackup load Fail!!   3"}},
        {Type::Dog, {{"dog.sav.new", "{}"}}, {start, "dog.sav"}},
    };
    for (const auto& [type, files, lines] : cases) {
        // A file left from the case before could stand in for a missing one and change the lines.
        std::filesystem::remove_all(dirs.writable());
        std::filesystem::create_directories(dirs.writable());
        for (const auto& [fileName, content] : files) {
            if (content[0] == '!') {
                // The added 1 steps over the mark. These bytes go to the disk as they are, while
                // putSave encrypts its text.
                dirs.putWritable(fileName, content + 1);
            } else {
                putSave(fileName, content);
            }
        }
        logLines.clear();
        load(type);
        EXPECT_EQ(logLines, lines);
    }
}

TEST_F(SaveStoreTest, AWrittenBackupIsFoundAgain) {
    addDogs({8});
    saveBackUp(Type::Dog);
    saveBackUp(Type::Hotel);
    // The current copy exists but is no save, so the load must report it and go on to the backup.
    dirs.putWritable("dog.sav.new", "not a save at all");
    EXPECT_EQ(loadedDog(), "dog08");
    EXPECT_THAT(logLines, Contains("############################# loadFromFile Fail!!   2"));
    // The hotel has no backup name, so asking for its backup leaves no file behind.
    EXPECT_FALSE(exists("_hotel.sav.new"));
}

TEST_F(SaveStoreTest, AnOlderCopyGoesOnlyOnceItsDataIsWrittenAnew) {
    putSave("dog.sav", dogFile("dog06"));
    putSave("_dog.sav", dogFile("dog01"));
    dirs.putWritable("dog.sav.new", "garbled");
    {
        // In this scope the load can still read dog.sav but cannot write dog.sav.new. Removing the
        // older copies now would destroy the last good record.
        const FullDisk full(0);
        EXPECT_EQ(loadedDog(), "dog06");
    }
    EXPECT_TRUE(exists("dog.sav") && exists("_dog.sav"));

    EXPECT_EQ(loadedDog(), "dog06");  // with room on the disk again
    EXPECT_FALSE(exists("dog.sav") || exists("_dog.sav"));
    // With both older copies gone, this load can find its dog only in the rewritten dog.sav.new.
    EXPECT_EQ(loadedDog(), "dog06");
}

TEST_F(SaveStoreTest, AnOlderCopyGoesOnlyOnceTheNewNameHasLastedAlsoWithinARunOfRenames) {
    putSave("dog.sav", dogFile("dog06"));
    dirs.putWritable("dog.sav.new", "garbled");
    std::vector<bool> olderCopyAtFlush;
    // The reporter is called at the flush itself and notes whether dog.sav is still there. True at
    // that moment and false at the end of the test prove that the removal comes after the flush.
    engine::setPutOffFlushReporter(
        [&](const engine::DirectoryFlush&) { olderCopyAtFlush.push_back(exists("dog.sav")); });
    // The outer run would put the flush off to the end of the test. The load has to flush within
    // it, since the checks below are made while the run is still open.
    const engine::DirectoryFlushes run;
    const std::size_t before = engine::flushCount();
    EXPECT_EQ(loadedDog(), "dog06");
    // The lambda refers to a local vector, so it must be gone before the test returns.
    engine::setPutOffFlushReporter(nullptr);
    EXPECT_EQ(engine::flushCount() - before, 2) << "the new copy, and then its directory";
    EXPECT_THAT(olderCopyAtFlush, ElementsAre(true));
    EXPECT_FALSE(exists("dog.sav"));
}

// In the window the start-up load comes with a reply, within a frame, which is a pass of saves.
TEST_F(SaveStoreTest, AnOlderCopyOfTheConfigurationIsRetiredWithinAPassToo) {
    putSave("configuration.sav", R"({"config":{"PlayTime":50}})");
    putSave("_configuration.sav", R"({"config":{"PlayTime":10}})");
    {
        const SavePass frame(SavePass::For::AFrame);
        loadAll();
        // An ordinary save of the configuration waits for the end of a pass, but this one must be
        // on the disk while the frame is still open. The 50 also shows that configuration.sav was
        // preferred to the backup with 10.
        EXPECT_EQ(playTimeOnDisk(), 50);
    }
    EXPECT_FALSE(exists("configuration.sav") || exists("_configuration.sav"));
}

TEST_F(SaveStoreTest, AnOlderCopyStaysWhenAFlushBeforeItsRemovalFails) {
    putSave("dog.sav", dogFile("dog06"));
    putSave("_dog.sav", dogFile("dog01"));
    dirs.putWritable("dog.sav.new", "garbled");
    const engine::DirectoryFlushes run;
    // A rename of the run into a directory that is gone by the flush, as a failing disk would make it fail.
    const std::filesystem::path gone = dirs.writable().parent_path() / "gone";
    std::filesystem::create_directories(gone);
    std::ofstream(gone / "a.temp") << "a";
    std::error_code error;
    // The rename goes through the engine so that the open run owes this directory a flush. With
    // std::filesystem the run would know nothing of it and no flush would fail.
    ASSERT_TRUE(engine::renameFile(gone / "a.temp", gone / "a", error)) << error.message();
    std::filesystem::remove_all(gone);

    // The older copies may go only after the run's flushes have succeeded. The one that fails
    // belongs to another directory, yet it is enough to keep both copies, although dog.sav.new has
    // been written by then.
    EXPECT_EQ(loadedDog(), "dog06");
    EXPECT_TRUE(exists("dog.sav") && exists("_dog.sav")) << "the new copy's name may not last";
    EXPECT_THAT(readSave("dog.sav.new"), HasSubstr("dog06"));
}

TEST_F(SaveStoreTest, AFullDiskKeepsThePreviousSaveAndTheNextSaveTriesAgain) {
    loadAll();
    addDogs({1});
    save(Type::Dog);
    const std::string previous = readSave("dog.sav.new");

    addDogs({2});
    logLines.clear();
    {
        const FullDisk full(0);
        save(Type::Dog);
        save(Type::Dog);
    }
    // The write fails under the temporary name, before any rename, so the bytes of the last good
    // save are untouched.
    EXPECT_EQ(readSave("dog.sav.new"), previous);
    save(Type::Dog);  // with room on the disk again
    EXPECT_THAT(readSave("dog.sav.new"), HasSubstr("dog02"));

    const std::string path = (dirs.writable() / "dog.sav.new").string();
    // Two saves failed in the same way but gave a single line, and the recovery is logged because
    // the file had been failing.
    EXPECT_THAT(logLines, ElementsAre("############################# saveToFile Fail!! " + path + ": File too large",
                                      "############################# saveToFile works again: " + path));
}

TEST_F(SaveStoreTest, ASaveThatSomethingElseBlocksNamesItInTheLog) {
    loadAll();
    addDogs({1});
    std::filesystem::create_directories(dirs.writable() / "dog.sav.new.temp/inside");
    logLines.clear();
    save(Type::Dog);
    const std::string path = (dirs.writable() / "dog.sav.new").string();
    // The path appears twice, first as the save that failed and then, with .temp added, as the
    // thing that stands in its way.
    EXPECT_THAT(logLines, ElementsAre("############################# saveToFile Fail!! " + path + ": " + path +
                                      ".temp is in the way: Is a directory"));
}

/// A kind whose save something blocks, and the play time that the disk holds meanwhile: 100 when the configuration
/// waits, 300 when it goes on.
struct Blocked {
    const char* name;
    // Must end in .temp, because the test cuts the last five characters off to get the name of the
    // save.
    const char* inTheWay;
    // A plain function pointer, so a lambda in the table can capture nothing.
    void (*saveIt)();
    // Whether a user id is set after the load, which makes the difference between the first two
    // rows.
    bool hasAccount;
    std::int64_t playTimeWhileBlocked;
};

void PrintTo(const Blocked& blocked, std::ostream* out) {
    *out << blocked.name;
}

void saveMoney() {
    save(Type::GameMoney);
}

// The money holds the configuration back with and without a user id, so the disk keeps the 100 of
// the first round. The terms and the backup do not hold it back, so those rows expect the 300 of
// the last round. A blocked configuration stays at 100 because its own write fails.
const Blocked kBlocked[] = {
    {"MoneyWithAnAccount", "gamemoney.sav.new.temp", saveMoney, true, 100},
    {"MoneyOffline", "gamemoney.sav.new.temp", saveMoney, false, 100},
    {"TheConfigurationItself", "configuration.sav.new.temp", [] { save(Type::Configuration); }, true, 100},
    {"TheTermsThatNoServerKeeps", "terms.sav.new.temp", [] { save(Type::Terms); }, true, 300},
    {"TheMoneysBackup", "_gamemoney.sav.new.temp", [] { saveBackUp(Type::GameMoney); }, true, 300},
};

class BlockedSaveTest : public SaveStoreTest, public WithParamInterface<Blocked> {
protected:
    /// Changes every kind of the table, the terms included, so that each has something to write.
    void play(std::int64_t playTime) const {
        CommonProgress::getInstance()->setPlayTime(playTime);
        wallet().setCurrentValue(money::kBones, playTime);
        // The flag turns over from round to round, since 100 gives true, 200 false and 300 true
        // again. The terms' text thus differs from the one before, and no save of it can be
        // skipped as unchanged.
        GameConfigProgress::getInstance()->setTerms(playTime / 100 % 2 == 1);
        saveAllClient();
        // The row's kind is also saved by itself, so that the terms and the backup are tried even
        // where the pass leaves them out.
        GetParam().saveIt();
    }
};

TEST_P(BlockedSaveTest, HoldsTheConfigurationBackOnlyWhereTheServersCopyCanBringTheKindBack) {
    loadAll();
    if (GetParam().hasAccount) AccountServiceManager::getInstance()->setUserID(42);
    // The first round runs with nothing in the way and leaves a good copy with 100 of every kind
    // concerned.
    play(100);
    std::filesystem::create_directory(dirs.writable() / GetParam().inTheWay);
    play(200);
    play(300);
    EXPECT_EQ(playTimeOnDisk(), GetParam().playTimeWhileBlocked);
    // Five characters are the length of .temp, so gamemoney.sav.new.temp becomes
    // gamemoney.sav.new, the name under which the failure is listed.
    const std::string blockedFile = std::string(GetParam().inTheWay).substr(0, std::strlen(GetParam().inTheWay) - 5);
    EXPECT_THAT(describeFailedSaves(), HasSubstr("/" + blockedFile + ": ")) << "the kind really failed";

    std::filesystem::remove(dirs.writable() / GetParam().inTheWay);
    // No new play time is set and no pass is run. The lone save of the kind must by itself bring
    // the waiting 300 to the disk.
    GetParam().saveIt();
    EXPECT_EQ(playTimeOnDisk(), 300) << "once the kind saves again";
    EXPECT_EQ(describeFailedSaves(), "");
}

INSTANTIATE_TEST_SUITE_P(EachKind, BlockedSaveTest, ValuesIn(kBlocked), PrintToStringParamName());

// The failure moves from kind to kind, so no pass is free of one until the last. The money fails
// at 200, the dogs fail at 300 and nothing fails at 400, so the play time on the disk goes from
// 100 straight to 400.
TEST_F(SaveStoreTest, APassWritesTheConfigurationOnlyOnceEveryOtherKindOfItHasSaved) {
    loadAll();
    const auto pass = [](std::int64_t playTime) {
        CommonProgress::getInstance()->setPlayTime(playTime);
        wallet().setCurrentValue(money::kBones, playTime);
        saveAllClient();
    };
    pass(100);
    block("gamemoney.sav.new");
    pass(200);
    clear("gamemoney.sav.new");
    block("dog.sav.new");
    // The dogs need a changed text, or their save would be skipped and the folder in the way would
    // go unnoticed.
    addDogs({1});
    pass(300);
    EXPECT_EQ(playTimeOnDisk(), 100) << "the pass that mended the money failed the dogs";
    EXPECT_THAT(readSave("gamemoney.sav.new"), HasSubstr("300"));

    clear("dog.sav.new");
    pass(400);
    EXPECT_EQ(playTimeOnDisk(), 400);
}

TEST_F(SaveStoreTest, ALoneSaveThatMendsTheLastFailingKindWritesTheWaitingConfiguration) {
    loadAll();
    // Puts a configuration with play time 0 on the disk, which is the value that the wait must
    // preserve.
    saveAllClient();
    block("gamemoney.sav.new");
    CommonProgress::getInstance()->setPlayTime(200);
    wallet().setCurrentValue(money::kBones, 200);
    // The money has to fail first. The configuration waits only for kinds already known to be
    // failing.
    save(Type::GameMoney);
    EXPECT_FALSE(save(Type::Configuration)) << "it waits";
    EXPECT_EQ(playTimeOnDisk(), 0);

    clear("gamemoney.sav.new");
    // This call saves the money, and as nothing else is failing, the configuration that waited is
    // written along with it.
    EXPECT_TRUE(save(Type::GameMoney));
    EXPECT_EQ(playTimeOnDisk(), 200);
    {
        const SavePass pass(SavePass::For::SeveralKinds);
        EXPECT_FALSE(save(Type::Configuration)) << "it waits for the end of the pass";
        // The play time changes after the save was asked for. The pass builds the configuration's
        // text when it ends, so 300 and not 200 reaches the disk.
        CommonProgress::getInstance()->setPlayTime(300);
    }
    EXPECT_EQ(playTimeOnDisk(), 300) << "as the game holds it at the end";
}

TEST_F(SaveStoreTest, ThePlayerIsToldWhenSavesStartFailingAndWhenTheyAllWorkAgain) {
    loadAll();
    std::vector<std::string> notices;
    SaveStoreState::getInstance()->tellPlayer = [&](const std::string& notice) {
        notices.push_back(notice);
        return true;
    };
    addDogs({1});
    const std::string directory = dirs.writable().string() + "/";
    {
        const FullDisk full(0);
        saveAllClient();
        EXPECT_THAT(
            describeFailedSaves(),
            AllOf(StartsWith("cannot write the save file " + directory + "copy_machine.sav.new: File too large; "),
                  HasSubstr("; cannot write the save file " + directory + "gamemoney.sav.new: File too large"),
                  Not(HasSubstr("configuration")) /* which waited */));
        // The failures are joined by semicolons, so the whole account fits on one line of a log.
        EXPECT_THAT(describeFailedSaves(), Not(HasSubstr("\n")));
    }
    // Reports a failed directory flush by hand while the saves are already failing. It must add
    // neither a notice of its own nor an entry that outlasts the next good pass.
    noteDirectoryFlush({.directory = directory, .error = std::make_error_code(std::errc::io_error)});
    // One notice covers the whole spell of failures. It names the money, though
    // copy_machine.sav.new comes first in the line above, and it leaves out the directory.
    EXPECT_THAT(notices, ElementsAre("Your progress can't be saved to gamemoney.sav.new: File too large"));

    saveAllClient();
    EXPECT_THAT(notices, ElementsAre(_, "Your progress is saved again"));
    EXPECT_EQ(describeFailedSaves(), "") << "a directory that was not flushed loses no record";

    std::filesystem::create_directory(dirs.writable() / "dog.sav.new.temp");
    addDogs({2});
    save(Type::Dog);
    std::filesystem::remove(dirs.writable() / "dog.sav.new.temp");
    save(Type::Dog);
    // A failure after a recovery opens a new spell, so the player hears of it again and gets a
    // second all-clear.
    EXPECT_THAT(notices, ElementsAre(_, _,
                                     "Your progress can't be saved to dog.sav.new: dog.sav.new.temp is in the way: Is "
                                     "a directory",
                                     "Your progress is saved again"));
}

// Such a kind stops the game, whose end still saves every other kind.
TEST_F(SaveStoreTest, TheConfigurationWaitsForAKindWhoseFileALaterReadCouldNotRead) {
    loadAll();
    CommonProgress::getInstance()->setPlayTime(100);
    saveAllClient();
    std::filesystem::remove(dirs.writable() / "quest.sav.new");
    dirs.putUnreadable("quest.sav.new", TempGameDirs::Unreadable::IoError);
    // This read fails long after the start-up load has succeeded. The quest then counts as a kind
    // that is not saved, so the play time of 200 must not go to the disk.
    load(Type::Quest);
    CommonProgress::getInstance()->setPlayTime(200);
    saveAllClient();
    EXPECT_EQ(playTimeOnDisk(), 100);
}

TEST_F(SaveStoreTest, TheEndsLineGivesEachFilesLatestReason) {
    loadAll();
    addDogs({1});
    {
        const FullDisk full(0);
        save(Type::Dog);
    }
    EXPECT_THAT(describeFailedSaves(), EndsWith("/dog.sav.new: File too large"));
    block("dog.sav.new");
    addDogs({2});
    save(Type::Dog);
    // The new reason takes the place of the old one under the same file. The line would end
    // otherwise if both were kept and the older came last.
    EXPECT_THAT(describeFailedSaves(), EndsWith("/dog.sav.new.temp is in the way: Is a directory"));
}

TEST_F(SaveStoreTest, AWaitingConfigurationIsNamedAtTheEndOnlyOnceItHasBeenTriedAgain) {
    loadAll();
    const std::string directory = dirs.writable().string() + "/";
    // These two lambdas hide the fixture's functions of the same names and do the same work on the
    // directory text used below.
    const auto block = [&](const char* name) { std::filesystem::create_directory(directory + name + ".temp"); };
    const auto clear = [&](const char* name) { std::filesystem::remove(directory + name + ".temp"); };
    const auto failure = [&](const char* name) {
        return "cannot write the save file " + directory + name + ": " + directory + name +
               ".temp is in the way: Is a directory";
    };
    // The configuration is saved before the money on purpose. Its own call then meets the money as
    // the round before left it, and the money's save afterwards decides whether a waiting
    // configuration is tried.
    const auto play = [](std::int64_t seconds) {
        CommonProgress::getInstance()->setPlayTime(seconds);
        wallet().setCurrentValue(money::kBones, seconds);
        save(Type::Configuration);
        save(Type::GameMoney);
    };
    block("configuration.sav.new");
    play(1);
    block("gamemoney.sav.new");
    play(2);
    clear("configuration.sav.new");
    // The configuration's way is clear, but the money failed in round 2, so the configuration is
    // held back without a try and its old failure leaves the line.
    play(3);
    EXPECT_EQ(describeFailedSaves(), failure("gamemoney.sav.new")) << "the configuration only waits now";

    block("configuration.sav.new");
    clear("gamemoney.sav.new");
    // The configuration's call still finds the money failing and waits. The money then saves,
    // which ends the wait and sets off the try that runs into the folder.
    play(4);
    EXPECT_EQ(describeFailedSaves(), failure("configuration.sav.new")) << "tried when the money was saved";
    clear("configuration.sav.new");
    play(5);
    EXPECT_EQ(describeFailedSaves(), "");
}

TEST_F(SaveStoreTest, TheTermsAndBackupsThatFailedAreTriedAgainWithTheOtherKinds) {
    loadAll();
    const char* blocked[] = {"terms.sav.new.temp", "_gamemoney.sav.new.temp"};
    for (const char* name : blocked) std::filesystem::create_directory(dirs.writable() / name);
    save(Type::Terms);
    saveBackUp(Type::GameMoney);
    EXPECT_THAT(describeFailedSaves(), AllOf(HasSubstr("/terms.sav.new: "), HasSubstr("/_gamemoney.sav.new: ")));

    for (const char* name : blocked) std::filesystem::remove(dirs.writable() / name);
    // Neither the terms nor the backup is asked for by name here. The pass takes them up because
    // they are among the failed files.
    saveAllClient();
    EXPECT_EQ(describeFailedSaves(), "");
    EXPECT_TRUE(exists("terms.sav.new") && exists("_gamemoney.sav.new"));
}

// A failed write may still have reached the file, when only the flush after its rename failed.
TEST_F(SaveStoreTest, ARecordThatReturnsToItsTextBeforeAFailedSaveIsWrittenAgain) {
    loadAll();
    save(Type::Dog);
    std::filesystem::create_directory(dirs.writable() / "dog.sav.new.temp");
    const DogId puppy = addDogs({1});
    save(Type::Dog);
    // The record's text is now the same as at the first save, so a comparison with the last text
    // that was written well would find nothing to do.
    dogs().removeDog(puppy);
    std::filesystem::remove(dirs.writable() / "dog.sav.new.temp");
    // Stands for the bytes of a write that reported failure after its rename. If the unchanged
    // text were trusted, they would stay for good.
    dirs.putWritable("dog.sav.new", "what the failed save left");
    save(Type::Dog);
    EXPECT_EQ(readSave("dog.sav.new"), R"({"dog":{"array":[]}})");
    EXPECT_EQ(describeFailedSaves(), "");
}

/// What may lie at the name of a kind's file once the run has written it, and whether its next save, with the text
/// unchanged, writes over it: only the very file that the run wrote is left.
struct AtTheName {
    const char* name;
    // Gets the current file and a copy of an earlier save of the same size, and changes what lies
    // at the current name.
    void (*put)(const std::filesystem::path& file, const std::filesystem::path& olderCopy);
    bool isWrittenOver;
};

void PrintTo(const AtTheName& row, std::ostream* out) {
    *out << row.name;
}

namespace fs = std::filesystem;

// A file is written over where its bytes differ, where it is gone or where a link has taken its
// place. A new time or a new inode alone is no reason, as long as the bytes are the run's own.
constexpr AtTheName kAtTheName[] = {
    {"TheFileThisRunWrote", [](const fs::path&, const fs::path&) {}, false},
    {"Nothing", [](const fs::path& file, const fs::path&) { fs::remove(file); }, true},
    {"OtherBytes", [](const fs::path& file, const fs::path&) { std::ofstream(file) << "marker"; }, true},
    // As a backup restored with its own time: in place, the same size, the modification time of the older save.
    {"AnOlderCopy",
     [](const fs::path& file, const fs::path& olderCopy) {
         // The copy goes into the existing file, so the inode and the size stay as they were and
         // only the time and the bytes can give it away.
         fs::copy_file(olderCopy, file, fs::copy_options::overwrite_existing);
         fs::last_write_time(file, fs::last_write_time(olderCopy));
     },
     true},
    {"ALinkToAnotherFile",
     [](const fs::path& file, const fs::path& olderCopy) {
         fs::remove(file);
         fs::create_symlink(olderCopy, file);
     },
     true},
    // A new time alone: a touch, and a cloud drive's, which keeps milliseconds only.
    {"ATouch",
     [](const fs::path& file, const fs::path&) { fs::last_write_time(file, fs::file_time_type::clock::now()); }, false},
    {"ATimeRoundedDownToTheMillisecond",
     [](const fs::path& file, const fs::path&) {
         const auto time = fs::last_write_time(file);
         const auto rounded = std::chrono::floor<std::chrono::milliseconds>(time);
         // A time that already falls on a whole millisecond would be rounded to itself and the row
         // would test nothing, so one millisecond is taken off. A fraction of 0.3456 s becomes
         // 0.345, and exactly 0.345 becomes 0.344.
         fs::last_write_time(file, rounded == time ? rounded - std::chrono::milliseconds(1) : rounded);
     },
     false},
    {"TheSameBytesUnderAnotherInode",
     [](const fs::path& file, const fs::path&) {
         // A fresh copy renamed over the file has the same bytes but an inode of its own.
         fs::copy_file(file, file.string() + ".copy");
         fs::rename(file.string() + ".copy", file);
     },
     false},
};

class AtTheNameTest : public SaveStoreTest, public WithParamInterface<AtTheName> {};

TEST_P(AtTheNameTest, AnUnchangedTextIsSkippedOnlyWhileTheFileIsTheOneThatTheRunWrote) {
    loadAll();
    const fs::path file = dirs.writable() / "quest.sav.new";
    const fs::path olderCopy = dirs.writable() / "older";
    // The totals 1 and 2 are one digit each, so the two saves have the same length and the size
    // cannot tell them apart.
    QuestProgress::getInstance()->setTotalClearQuest(1);
    save(Type::Quest);
    fs::copy_file(file, olderCopy);
    // A whole hour keeps the two times apart even on a file system with coarse time stamps.
    fs::last_write_time(olderCopy, fs::last_write_time(file) - std::chrono::hours(1));
    QuestProgress::getInstance()->setTotalClearQuest(2);
    save(Type::Quest);
    const std::string text = readSave("quest.sav.new");
    ASSERT_EQ(fs::file_size(olderCopy), fs::file_size(file)) << "the older copy differs in its bytes alone";
    GetParam().put(file, olderCopy);
    // Taken after the row's change and before the save, so a different inode later on can come
    // only from the save.
    const vell_util::Look there = vell_util::lookAt(file.string());
    // The save reports success in every row, also where it leaves the file alone.
    EXPECT_TRUE(save(Type::Quest));

    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(readSave("quest.sav.new"), text);
    // A write makes a new file and renames it into place, so it shows as a new inode even when the
    // text is the same.
    const bool isRewritten = vell_util::lookAt(file.string()).stamp.inode != there.stamp.inode;
    EXPECT_EQ(isRewritten, GetParam().isWrittenOver);
    EXPECT_EQ(describeFailedSaves(), "");
}

INSTANTIATE_TEST_SUITE_P(Each, AtTheNameTest, ValuesIn(kAtTheName), PrintToStringParamName());

TEST_F(SaveStoreTest, AFolderAtTheNameOfAnUnchangedKindFailsItsNextSaveAndIsNamed) {
    loadAll();
    save(Type::Quest);
    const fs::path file = dirs.writable() / "quest.sav.new";
    fs::remove(file);
    // The temporary name is free this time. The write fails at the rename, as a file cannot
    // replace a folder.
    fs::create_directory(file);
    EXPECT_FALSE(save(Type::Quest));
    EXPECT_THAT(describeFailedSaves(), StartsWith("cannot write the save file " + file.string() + ": "));
}

// A clean-up, a sync tool or a player may empty the folder while the game runs.
TEST_F(SaveStoreTest, AKindWhoseFileWasRemovedIsWrittenAtItsNextSaveThoughUnchangedLookingOnceAPass) {
    loadAll();
    save(Type::Quest);
    const std::string text = readSave("quest.sav.new");
    fs::remove(dirs.writable() / "quest.sav.new");
    {
        const SavePass pass(SavePass::For::SeveralKinds);
        save(Type::Quest);
        ASSERT_TRUE(exists("quest.sav.new"));
        EXPECT_EQ(readSave("quest.sav.new"), text);
        // The file goes a second time within the same pass, where this kind has already been
        // looked at. The lone save after the pass looks afresh and writes it again.
        fs::remove(dirs.writable() / "quest.sav.new");
        save(Type::Quest);
        EXPECT_FALSE(exists("quest.sav.new")) << "the pass knows the file that it wrote";
    }
    save(Type::Quest);
    EXPECT_TRUE(exists("quest.sav.new"));
}

/// The current copies of the kinds, by file name, with their texts.
std::map<std::string, std::string> currentCopies(const TempGameDirs& dirs) {
    std::map<std::string, std::string> copies;
    for (const SaveDataType type : integrationList) {
        const std::string name = getSaveFileName(type) + ".new";
        copies[name] = dirs.readSave(name);
    }
    return copies;
}

void removeCurrentCopies(const TempGameDirs& dirs) {
    // Names that are already gone are passed over, so it does not matter which kinds have a file.
    for (const SaveDataType type : integrationList) fs::remove(dirs.writable() / (getSaveFileName(type) + ".new"));
}

// The hotel and the stroll save few kinds, and a kill there must not lose the others.
TEST_F(SaveStoreTest, AFramePutsBackEveryKindThatIsGoneWhetherTheRunWroteItOrReadIt) {
    loadAll();
    addDogs({3});
    saveAllClient();
    const std::map<std::string, std::string> written = currentCopies(dirs);
    removeCurrentCopies(dirs);
    { const SavePass event(SavePass::For::AnEvent); }
    EXPECT_FALSE(exists("dog.sav.new")) << "an event does not look";
    { const SavePass frame(SavePass::For::AFrame); }
    EXPECT_TRUE(currentCopies(dirs) == written) << "a run that wrote them";

    // In the second half the run has written nothing itself, so a kind can be put back only from
    // what the load read.
    restart();
    loadAll();
    removeCurrentCopies(dirs);
    { const SavePass frame(SavePass::For::AFrame); }
    const std::map<std::string, std::string> restored = currentCopies(dirs);
    EXPECT_THAT(restored, Each(Pair(_, Not(IsEmpty())))) << "a run that read them";
    // A full save after the frame must change no file, which shows that the frame put back the
    // very texts that the game would write.
    saveAllClient();
    EXPECT_EQ(currentCopies(dirs), restored) << "what the run holds";
}

// Online, the start-up lock lasts until the server's copy comes, and a minimised window delivers no reply. The game may
// hold defaults yet, but the bytes that it read are the player's; a load that stops writes nothing all the same.
TEST_F(SaveStoreTest, AKindRemovedDuringTheStartUpLockIsPutBackAsTheRunReadItUnlessTheLoadStops) {
    loadAll();
    addDogs({3});
    saveAllClient();
    const std::map<std::string, std::string> written = currentCopies(dirs);
    for (const bool stops : {false, true}) {
        restart();
        if (stops) dirs.putUnreadable("quest.sav.new", TempGameDirs::Unreadable::IoError);
        // Loads the kinds without the end of loadAll, which would lift the lock.
        loadEach(integrationList);
        ASSERT_TRUE(SaveStoreState::getInstance()->saveLock);
        fs::remove(dirs.writable() / "configuration.sav.new");
        fs::remove(dirs.writable() / "dog.sav.new");
        { const SavePass frame(SavePass::For::AFrame); }
        saveAllClient();
        EXPECT_EQ(exists("configuration.sav.new"), !stops) << stops;
        EXPECT_EQ(exists("dog.sav.new"), !stops) << stops;
        if (!stops) {
            // Left out when the load stops, because the unreadable quest file then lies among the
            // copies.
            EXPECT_EQ(currentCopies(dirs), written);
        }
        // A kind left alone during a stopped load is not counted as a failed save.
        EXPECT_EQ(describeFailedSaves(), "");
        // The stopping round comes second and puts its unreadable file at this name, which must be
        // free by then.
        fs::remove(dirs.writable() / "quest.sav.new");
    }
}

// A copy put back at the start, a backup say, is the player's until the lock ends; then the game holds their latest.
TEST_F(SaveStoreTest, ARecordLeftAtAKindsNameDuringTheStartUpLockIsWrittenOverOnceTheLockEnds) {
    loadAll();
    addDogs({3});
    saveAllClient();
    // The raw encrypted bytes of a save with one dog, taken before the second dog is added, so
    // they can be put back later exactly as a restored backup would be.
    const std::string older = dirs.readWritable("dog.sav.new");
    addDogs({5});
    saveAllClient();
    restart();
    loadEach(integrationList);
    dirs.putWritable("dog.sav.new", older);
    { const SavePass frame(SavePass::For::AFrame); }
    EXPECT_EQ(dirs.readWritable("dog.sav.new"), older) << "left while the lock holds";
    SaveStoreState::getInstance()->saveLock = false;  // as the server's copy comes
    { const SavePass frame(SavePass::For::AFrame); }
    restart();
    loadAll();
    // One dog would mean that the older copy had won. Two are what the game held when the lock
    // ended.
    EXPECT_EQ(dogs().getDogCount(), 2);
}

// Once the lock has ended, what the game holds is the player's latest, which the bytes read at the start would undo.
TEST_F(SaveStoreTest, AKindsPutBackThatFailedDuringTheStartUpLockGivesWayToItsSaveOnceTheLockEnds) {
    loadAll();
    addDogs({3});
    saveAllClient();
    restart();
    loadEach(integrationList);
    fs::remove(dirs.writable() / "dog.sav.new");
    // The folder makes the frame's put back fail, so the dogs are on the failed list with the
    // bytes read at the start.
    block("dog.sav.new");
    { const SavePass frame(SavePass::For::AFrame); }
    ASSERT_THAT(describeFailedSaves(), HasSubstr("/dog.sav.new: "));

    clear("dog.sav.new");
    SaveStoreState::getInstance()->saveLock = false;  // as the server's copy comes
    addDogs({5});
    { const SavePass severalKinds(SavePass::For::SeveralKinds); }
    EXPECT_EQ(describeFailedSaves(), "");
    restart();
    loadAll();
    // Trying the failed put back again as it was would leave one dog. The second was added after
    // the lock ended, so a count of two proves that the game's present record was written instead.
    EXPECT_EQ(dogs().getDogCount(), 2);
}

// A backup put back while the game runs, with a folder in the way of the dogs: the play time must not be written ahead
// of them, though the configuration's name comes first.
TEST_F(SaveStoreTest, AFrameWritesTheConfigurationAgainOnlyAfterTheOtherKindsThatItWritesAgain) {
    loadAll();
    CommonProgress::getInstance()->setPlayTime(100);
    saveAllClient();
    for (const char* name : {"configuration.sav.new", "dog.sav.new"}) {
        // Keeps both files as they were at play time 100, before the dog was added.
        fs::copy_file(dirs.writable() / name, dirs.writable() / (std::string(name) + ".older"));
    }
    CommonProgress::getInstance()->setPlayTime(200);
    addDogs({1});
    saveAllClient();
    for (const char* name : {"configuration.sav.new", "dog.sav.new"}) {
        // Both names now hold the older saves. The frame finds neither to be the run's own file
        // and wants to write both again.
        fs::rename(dirs.writable() / (std::string(name) + ".older"), dirs.writable() / name);
    }
    block("dog.sav.new");
    { const SavePass frame(SavePass::For::AFrame); }
    // The dogs' write fails, so the configuration must stay at the restored 100. A play time of
    // 200 beside the older dogs would be ahead of them.
    EXPECT_EQ(playTimeOnDisk(), 100);
    EXPECT_THAT(describeFailedSaves(), HasSubstr("/dog.sav.new: "));

    clear("dog.sav.new");
    saveAllClient();
    EXPECT_EQ(playTimeOnDisk(), 200);
}

// The hotel and the stroll have no timed pass of several kinds to try again a kind whose write failed.
TEST_F(SaveStoreTest, EverySoManyFramesTryTheFailingKindsAgain) {
    loadAll();
    saveAllClient();
    block("dog.sav.new");
    // Without the removal the frame would find the run's own file and have no reason to write, so
    // nothing would fail.
    fs::remove(dirs.writable() / "dog.sav.new");
    { const SavePass frame(SavePass::For::AFrame); }
    ASSERT_TRUE(hasFailedSaves());
    clear("dog.sav.new");
    // Counts from 1 because the frame that failed above is the first of the turn. If the constant
    // were 4, three more frames would have to be enough.
    for (int frame = 1; frame < SavePass::kFramesBetweenTriesOfTheFailing; ++frame) {
        const SavePass pass(SavePass::For::AFrame);
    }
    EXPECT_TRUE(exists("dog.sav.new"));
    EXPECT_FALSE(hasFailedSaves());
}

/// What becomes of the configuration's file while it waits for another kind.
struct WhileItWaits {
    const char* name;
    // Gets the path of the current configuration. It holds the run's last good write, with play
    // time 100, when this is called.
    void (*change)(const fs::path& file);
    std::int64_t playTimeOnDisk;  ///< After the next frame; 0 for no file.
    bool isNamed;                 ///< Whether the end's line names it beside the failing kind.
};

void PrintTo(const WhileItWaits& row, std::ostream* out) {
    *out << row.name;
}

// Encrypts with the key of the settings, so the file loads as a real configuration, but writes it
// past the save store, so the run sees bytes that it did not write.
void putConfiguration(const fs::path& file, const std::string& text) {
    Bytes cipher;
    xxtea_encrypt(settings().saveKey, text, cipher);
    std::ofstream(file) << asText(cipher);
}

// Where the file is gone, empty, cut short or a link, the run's last written text with 100 comes
// back. A whole configuration with 50 is respected. A folder at either name defeats the put back,
// so nothing can be read there and the failure is named. Opening an output stream and dropping it
// is what empties the file in the second row.
const WhileItWaits kWhileItWaits[] = {
    {"Removed", [](const fs::path& file) { fs::remove(file); }, 100, false},
    {"Emptied", [](const fs::path& file) { std::ofstream{file}; }, 100, false},
    {"CutShort", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }, 100, false},
    {"ALink",
     [](const fs::path& file) {
         fs::remove(file);
         // The target does not exist, so the link leads nowhere and the name holds no readable
         // save.
         fs::create_symlink("elsewhere", file);
     },
     100, false},
    // As a backup of it put back, which goes with the other kinds' files if any are put back with it.
    {"AnotherConfiguration", [](const fs::path& file) { putConfiguration(file, R"({"config":{"PlayTime":50}})"); }, 50,
     false},
    {"AFolder",
     [](const fs::path& file) {
         fs::remove(file);
         fs::create_directory(file);
     },
     0, true},
    {"RemovedWithAFolderInTheWay",
     [](const fs::path& file) {
         fs::remove(file);
         fs::create_directory(file.string() + ".temp");
     },
     0, true},
};

class WhileItWaitsTest : public SaveStoreTest, public WithParamInterface<WhileItWaits> {};

// The file that the run last wrote goes with the other kinds' files, the failing one aside, while the defaults would
// cost the play time and the guides of every earlier run; the newer text still waits.
TEST_P(WhileItWaitsTest, AConfigurationWhoseFileIsGoneHasWhatTheRunLastWroteThereWrittenBack) {
    loadAll();
    CommonProgress::getInstance()->setPlayTime(100);
    saveAllClient();
    block("dog.sav.new");
    addDogs({1});
    save(Type::Dog);
    // The newer play time is asked for while the dogs fail, so 200 exists only in the game and 100
    // only on the disk.
    CommonProgress::getInstance()->setPlayTime(200);
    EXPECT_FALSE(save(Type::Configuration));
    const fs::path file = dirs.writable() / "configuration.sav.new";

    GetParam().change(file);
    // Enough frames for one turn of the failed files, so the result includes a second try of a put
    // back that failed at first.
    for (int frame = 0; frame < SavePass::kFramesBetweenTriesOfTheFailing; ++frame) {
        const SavePass pass(SavePass::For::AFrame);
    }
    // Checked before the next line, because is_regular_file follows a link and would accept one
    // that leads to a file.
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(fs::is_regular_file(file) ? playTimeOnDisk() : 0, GetParam().playTimeOnDisk);
    const std::string line = describeFailedSaves();
    EXPECT_THAT(line, HasSubstr("/dog.sav.new: "));
    EXPECT_EQ(line.find("/configuration.sav.new: ") != std::string::npos, GetParam().isNamed) << line;

    // Takes away the folder that two kinds of row can leave at the final or the temporary name, so
    // that the last pass has nothing in its way.
    if (fs::is_directory(file)) fs::remove(file);
    clear("configuration.sav.new");
    clear("dog.sav.new");
    saveAllClient();
    // The text that waited wins in the end in every row, also over the 50 of the other
    // configuration.
    EXPECT_EQ(playTimeOnDisk(), 200);
    EXPECT_EQ(describeFailedSaves(), "");
}

INSTANTIATE_TEST_SUITE_P(Each, WhileItWaitsTest, ValuesIn(kWhileItWaits), PrintToStringParamName());

/// The bytes that this process has read so far, from any file.
std::uint64_t bytesReadSoFar() {
    // On Linux this file counts what the process has read, and rchar is the total over its read
    // calls, whether or not the disk was touched.
    std::ifstream io("/proc/self/io");
    // The lines are pairs of a name and a number. Without such a file the loop does not run and
    // the result is 0, which the test's own assertion then catches.
    for (std::string key; io >> key;) {
        std::uint64_t count = 0;
        io >> count;
        if (key == "rchar:") return count;
    }
    return 0;
}

// Each look would read it again otherwise, sixty times a second, for as long as the other kind fails.
TEST_F(SaveStoreTest, AConfigurationLeftAtTheNameOfAWaitingOneIsNotReadAgainAtEveryLook) {
    loadAll();
    saveAllClient();
    block("dog.sav.new");
    addDogs({1});
    save(Type::Dog);
    EXPECT_FALSE(save(Type::Configuration));
    putConfiguration(dirs.writable() / "configuration.sav.new", R"({"config":{"PlayTime":50}})");
    { const SavePass frame(SavePass::For::AFrame); }
    // The frame above has already looked at the other configuration once. Two readings in a row
    // then tell what one measurement costs by itself.
    const std::uint64_t start = bytesReadSoFar();
    const std::uint64_t before = bytesReadSoFar();
    ASSERT_GT(before, start) << "the system tells what the process reads, its own read of that included";
    for (int frame = 0; frame < 50; ++frame) {
        const SavePass pass(SavePass::For::AFrame);
    }
    // If a measurement reads 100 bytes, the 50 frames together may add less than another 100. The
    // configuration's text has 26 characters, so reading it at each frame would add over a
    // thousand.
    EXPECT_LT(bytesReadSoFar() - before, 2 * (before - start)) << "no more than its own read of what it has read";
    EXPECT_EQ(playTimeOnDisk(), 50);
}

// On a full disk, the play time may fail alone before another kind does; and the quit may come before the failing
// files' turn.
TEST_F(SaveStoreTest, AWaitingConfigurationWhoseOwnWriteFailedIsPutBackAtTheNextFrame) {
    loadAll();
    CommonProgress::getInstance()->setPlayTime(100);
    saveAllClient();
    block("configuration.sav.new");
    CommonProgress::getInstance()->setPlayTime(150);
    // The configuration fails by its own write here, with no other kind failing yet, so it is on
    // the failed list and not merely waiting.
    EXPECT_FALSE(save(Type::Configuration));
    block("dog.sav.new");
    addDogs({1});
    save(Type::Dog);
    clear("configuration.sav.new");
    // The way is clear, but the dogs fail now, so the state changes from a failed write to a wait.
    EXPECT_FALSE(save(Type::Configuration));
    fs::remove(dirs.writable() / "configuration.sav.new");
    { const SavePass frame(SavePass::For::AFrame); }
    // The last text that reached the disk comes back at the very next frame, without the delay
    // that failed files have. The 150 goes on waiting for the dogs.
    EXPECT_EQ(playTimeOnDisk(), 100);
    EXPECT_THAT(describeFailedSaves(), Not(HasSubstr("/configuration.sav.new: ")));
}

/// What the player does once a configuration's put back has failed, and what the game does next.
struct AfterAFailedPutBack {
    const char* name;
    // Declares the type and the member of that type together. The aliases below shorten the names
    // for the table.
    enum class Player { ClearsTheWay, PutsTheirCopyBack, PutsAnotherConfiguration } player;
    enum class Next { TwoSecondsOfFrames, TheQuitsPass, TheDogsSave } next;
    std::int64_t playTimeOnDisk;
};

void PrintTo(const AfterAFailedPutBack& row, std::ostream* out) {
    *out << row.name;
}

using Player = AfterAFailedPutBack::Player;
using Next = AfterAFailedPutBack::Next;

// The run's own text with 100 is expected wherever the player clears the way or brings the same
// bytes back. Another whole configuration is kept, so the last row expects its 50.
const AfterAFailedPutBack kAfterAFailedPutBack[] = {
    {"ClearedThenFrames", Player::ClearsTheWay, Next::TwoSecondsOfFrames, 100},
    {"ClearedThenTheQuit", Player::ClearsTheWay, Next::TheQuitsPass, 100},
    {"TheirCopyThenFrames", Player::PutsTheirCopyBack, Next::TwoSecondsOfFrames, 100},
    {"TheirCopyThenTheDogsSave", Player::PutsTheirCopyBack, Next::TheDogsSave, 100},
    {"AnotherConfigurationThenTheQuit", Player::PutsAnotherConfiguration, Next::TheQuitsPass, 50},
};

class AfterAFailedPutBackTest : public SaveStoreTest, public WithParamInterface<AfterAFailedPutBack> {};

// The quit may come before the failing files' turn, and a lone save may end the wait over the very bytes.
TEST_P(AfterAFailedPutBackTest, IsTriedAgainWithTheFailingFilesAndNamedOnlyUntilTheFileIsRight) {
    loadAll();
    CommonProgress::getInstance()->setPlayTime(100);
    saveAllClient();
    const fs::path file = dirs.writable() / "configuration.sav.new";
    // An exact copy of what the run wrote, which one of the player's choices moves back later.
    fs::copy_file(file, dirs.writable() / "copy");
    block("dog.sav.new");
    addDogs({1});
    save(Type::Dog);
    // With the file gone and its temporary name taken, the next frame tries to put the
    // configuration back and fails, which is the state that every row starts from.
    fs::remove(file);
    block("configuration.sav.new");
    { const SavePass frame(SavePass::For::AFrame); }
    ASSERT_THAT(describeFailedSaves(), HasSubstr("/configuration.sav.new: "));

    clear("configuration.sav.new");
    if (GetParam().player == Player::PutsTheirCopyBack) fs::rename(dirs.writable() / "copy", file);
    if (GetParam().player == Player::PutsAnotherConfiguration) putConfiguration(file, R"({"config":{"PlayTime":50}})");
    switch (GetParam().next) {
        case Next::TwoSecondsOfFrames:
            // Reaches the turn at which failed files are tried again.
            for (int frame = 0; frame < SavePass::kFramesBetweenTriesOfTheFailing; ++frame) {
                const SavePass pass(SavePass::For::AFrame);
            }
            break;
        case Next::TheQuitsPass: saveAllClient(); break;
        case Next::TheDogsSave:
            // The dogs' save removes the last failing kind and thereby ends the configuration's
            // wait. The bytes at its name are already the right ones, so the old failure must be
            // dropped too.
            clear("dog.sav.new");
            save(Type::Dog);
            EXPECT_FALSE(hasFailedSaves());
            break;
    }
    // Holds also in the rows where the dogs still fail, as the line lists each file for itself.
    EXPECT_THAT(describeFailedSaves(), Not(HasSubstr("/configuration.sav.new: ")));
    EXPECT_EQ(playTimeOnDisk(), GetParam().playTimeOnDisk);
}

INSTANTIATE_TEST_SUITE_P(Each, AfterAFailedPutBackTest, ValuesIn(kAfterAFailedPutBack), PrintToStringParamName());

/// A file kept beside the records, which nothing else writes again while it does not change, written and reported as
/// the device id is.
class KeptFileTest : public SaveStoreTest {
protected:
    // The members below are initialised before this body runs, so the path and the writer are
    // complete when they are handed over.
    KeptFileTest() { rememberKeptFile(path, writer); }

    const std::string path = (dirs.writable() / "kept.txt").string();
    // Counts the calls, the failed ones included.
    int writes = 0;
    // Reaches the fixture through its pointer, so the store may call it only while the test is
    // alive.
    KeptFileWriter writer = [this] {
        ++writes;
        vell_util::WriteFailure failure;
        const bool written = vell_util::writeTempAndReplace("kept.txt", toBytes("kept"), failure);
        // Hands the writer over with the report, so that a failed write can be tried again later.
        noteKeptFileWrite(path, written, failure.message(), writer);
        return written;
    };
};

TEST_F(KeptFileTest, OneThatVanishedIsWrittenAgainAtTheEndOfTheNextFrame) {
    { const SavePass event(SavePass::For::AnEvent); }
    EXPECT_EQ(writes, 0) << "an event does not look";
    { const SavePass frame(SavePass::For::AFrame); }
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(dirs.readWritable("kept.txt"), "kept");
    // Nothing has been loaded, so the save lock is still on. It does not hold a kept file back.
    saveAllClient();
    { const SavePass frame(SavePass::For::AFrame); }
    EXPECT_EQ(writes, 1) << "the file that the run wrote is left";
    fs::remove(path);
    saveAllClient();
    EXPECT_EQ(writes, 2) << "a pass of several kinds looks too, as the quit's does";

    fs::remove(path);
    // A folder at the final name lets the temporary file be written but makes the rename fail.
    fs::create_directory(path);
    { const SavePass frame(SavePass::For::AFrame); }
    EXPECT_EQ(writes, 3);
    EXPECT_THAT(describeFailedSaves(), StartsWith("cannot write " + path + ": "));
    { const SavePass frame(SavePass::For::AFrame); }
    EXPECT_EQ(writes, 3) << "one that fails is tried again with the failed files, not at every frame";
    fs::remove(path);
    saveAllClient();
    // The file is now both missing and on the failed list. One pass must still write it just once,
    // taking the count from 3 to 4.
    EXPECT_EQ(writes, 4) << "one that fails is tried again once a pass of several kinds, as it is";
    EXPECT_EQ(dirs.readWritable("kept.txt"), "kept");
    EXPECT_FALSE(hasFailedSaves());
}

TEST_F(KeptFileTest, AnotherFileAtItsNameIsWrittenOver) {
    { const SavePass frame(SavePass::For::AFrame); }
    const auto others = {"emptied", "somebody's", "link"};
    // The list holds C strings, so each is turned into a std::string to be compared by its text
    // and not by its address.
    for (const std::string other : others) {
        // Takes away the file or the link of the round before; for a link, its target is not
        // touched.
        fs::remove(path);
        if (other == "link") {
            dirs.putWritable("elsewhere", "another id");
            fs::create_symlink(dirs.writable() / "elsewhere", path);
        } else {
            dirs.putWritable("kept.txt", other == "emptied" ? "" : other);
        }
        { const SavePass frame(SavePass::For::AFrame); }
        EXPECT_FALSE(fs::is_symlink(path)) << other;
        EXPECT_EQ(dirs.readWritable("kept.txt"), "kept") << other;
    }
    // The write replaces the link itself by a rename. Opening the path for writing would have
    // followed the link and changed this file.
    EXPECT_EQ(dirs.readWritable("elsewhere"), "another id") << "nothing is written through a link";
}

TEST_F(KeptFileTest, OneWhoseLookCannotTellIsLeft) {
    // Linux file systems commonly allow 255 bytes in a name, so looking at this one gives an error
    // and not the answer that the file is gone.
    const std::string tooLong = (dirs.writable() / std::string(300, 'k')).string();
    // The comma counts the call and still returns true. If the store took the error for a missing
    // file, the count below would be 2.
    rememberKeptFile(tooLong, [this] { return ++writes, true; });
    { const SavePass frame(SavePass::For::AFrame); }
    EXPECT_EQ(writes, 1) << "only the one that is gone";
}

// Its report replaces the very entry that holds the call, which must live on until the call returns.
TEST_F(KeptFileTest, AWriteAgainMayReportItselfAndStillUseWhatItHolds) {
    const std::string other = (dirs.writable() / "other.txt").string();
    std::string seen;
    // The text is held by value and is too long for the usual small buffer inside a string. If the
    // stored writer were destroyed during its own call, reading the text afterwards would touch
    // freed memory.
    KeptFileWriter reporting = [&, held = std::string(64, 'x')] {
        // The report stores a new copy of the writer under the same path while the old one is
        // still running.
        noteKeptFileWrite(other, true, "", reporting);
        seen = held;
        return true;
    };
    // The reported failure puts the file on the failed list, so the pass below calls the writer by
    // that way.
    noteKeptFileWrite(other, false, "File too large", reporting);
    saveAllClient();
    EXPECT_EQ(seen, std::string(64, 'x'));
    seen.clear();
    // The writer reports success without making a file, so this removes nothing. The frame then
    // finds the name empty and calls the writer by the other way, the look.
    fs::remove(other);
    { const SavePass frame(SavePass::For::AFrame); }
    EXPECT_EQ(seen, std::string(64, 'x'));
}

// At 60 frames a second, 600 frames take ten seconds.
constexpr int kFramesOfTenSeconds = 600;

// The install key's is written as nobody hears of, and it must then be noted as the run's own. A failed one is not
// tried again at all, as nobody hears of it.
TEST_F(KeptFileTest, OneWrittenUntoldIsWrittenOnceOverARunOfFramesAndOneThatFailsUntoldIsTriedOnce) {
    for (const bool works : {true, false}) {
        int tries = 0;
        const std::string untold = (dirs.writable() / "untold.txt").string();
        // In the second round the write is skipped and false is returned. Neither result goes
        // through noteKeptFileWrite, so even the failure stays off the failed list.
        rememberKeptFile(untold, [&] { return ++tries, works && vell_util::write("untold.txt", toBytes("key")); });
        for (int frame = 0; frame < kFramesOfTenSeconds; ++frame) {
            const SavePass pass(SavePass::For::AFrame);
        }
        EXPECT_EQ(tries, 1) << (works ? "written" : "failed");
        EXPECT_EQ(exists("untold.txt"), works);
        EXPECT_FALSE(hasFailedSaves());
        // The next round must begin without the file, or its first look might find nothing to do.
        fs::remove(untold);
    }
}

struct PassesOfARun {
    const char* name;
    SavePass::For pass;
    int count;
    int tries;  ///< Of a kept file whose write keeps failing, and is told.
};

void PrintTo(const PassesOfARun& row, std::ostream* out) {
    *out << row.name;
}

// A wake or a pass of several kinds tries a failing file every time, an event does not try it, and
// frames try it once a turn. If the constant were 120, the 600 frames would give 5 tries.
constexpr PassesOfARun kPassesOfARun[] = {
    {"TenSecondsOfFrames", SavePass::For::AFrame, kFramesOfTenSeconds,
     kFramesOfTenSeconds / SavePass::kFramesBetweenTriesOfTheFailing},
    {"TenWakesOfAMinimisedWindow", SavePass::For::AWake, 10, 10},
    {"TwentyTaps", SavePass::For::AnEvent, 20, 0},
    {"ThreePassesOfSeveralKinds", SavePass::For::SeveralKinds, 3, 3},
};

class PassesOfARunTest : public KeptFileTest, public WithParamInterface<PassesOfARun> {};

// A frame costs what it must at 60 a second, and every motion of the mouse is an event.
TEST_P(PassesOfARunTest, TryAFailingFileAtTheirOwnPace) {
    fs::remove(path);
    fs::create_directory(path);
    { const SavePass frame(SavePass::For::AFrame); }
    // The first frame finds the file gone and makes the try that fails. It is taken off the count
    // at the end, which leaves the tries of the row's own passes.
    ASSERT_EQ(writes, 1);
    ASSERT_TRUE(hasFailedSaves());
    for (int pass = 0; pass < GetParam().count; ++pass) {
        const SavePass each(GetParam().pass);
    }
    EXPECT_EQ(writes - 1, GetParam().tries);
}

INSTANTIATE_TEST_SUITE_P(Each, PassesOfARunTest, ValuesIn(kPassesOfARun), PrintToStringParamName());

TEST_P(PassesOfARunTest, OnlyAFramesAWakesAndThoseOfSeveralKindsLookAtTheFiles) {
    fs::remove(path);
    for (int pass = 0; pass < GetParam().count; ++pass) {
        const SavePass each(GetParam().pass);
    }
    // The first pass that looks writes the file, and the later ones find it in place, so the
    // result is 1 however many passes the row has.
    EXPECT_EQ(writes, GetParam().pass == SavePass::For::AnEvent ? 0 : 1);
}

TEST_F(SaveStoreTest, TheKeyIsASetting) {
    putSave("dog.sav.new", dogFile("dog06"));
    setSettings({.saveKey = "anotherword123456"});
    // The file was encrypted with the default key, so another key makes it unreadable and no dog
    // is loaded.
    EXPECT_EQ(loadedDog(), "");
    setSettings({});
    // Going back to the default key finds the dog again, so the load with the wrong key left the
    // file as it was.
    EXPECT_EQ(loadedDog(), "dog06");
}

TEST_F(SaveStoreTest, ANullFileNeedsAUserId) {
    // No user id has been set at this point, so the call must leave the directory empty.
    saveToNullFileWithMyUserID("mission.sav", Type::Mission);
    EXPECT_TRUE(std::filesystem::is_empty(dirs.writable()));
    AccountServiceManager::getInstance()->setUserID(42);
    saveToNullFileWithMyUserID("mission.sav", Type::Mission);
    // The user id goes in front of the name with an underscore, so 42 and mission.sav give
    // 42_mission.sav. The record inside is an empty object under its own key.
    EXPECT_EQ(readSave("42_mission.sav"), R"({"mission":{}})");
}

using Way = TempGameDirs::Unreadable;

/// A money file that exists but cannot be read, beside copies that could stand in for it.
struct UnreadableMoney {
    const char* name;
    const char* unreadableFile;
    std::vector<std::pair<const char*, std::string>> readableFiles;
};

void PrintTo(const UnreadableMoney& files, std::ostream* out) {
    *out << files.name;
}

const std::string kMoneyFile = R"({"gamemoney":{"gamemoney03":228}})";

// Where readable copies stand beside the unreadable file, a load could go on with one of them, and
// must not. The last row has no other copy, so there the backup alone stops the game.
const UnreadableMoney kUnreadableMoney[] = {
    {"CurrentCopy", "gamemoney.sav.new", {{"gamemoney.sav.new.temp", kMoneyFile}, {"_gamemoney.sav", kMoneyFile}}},
    {"TempCopy", "gamemoney.sav.new.temp", {{"gamemoney.sav", kMoneyFile}}},
    {"OlderCopy", "gamemoney.sav", {{"_gamemoney.sav", kMoneyFile}}},
    {"BackUp", "_gamemoney.sav.new", {}},
};

class UnreadableSaveTest : public SaveStoreTest, public WithParamInterface<UnreadableMoney> {
protected:
    /// What lies under the money's names: the bytes of each file, and where each link and folder is.
    std::map<std::string, std::string> moneyFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dirs.writable())) {
            const std::string name = entry.path().filename();
            if (name.find("gamemoney") == std::string::npos) continue;
            // Links are asked for first, because the other questions follow a link and would
            // describe its target.
            if (entry.is_symlink()) {
                files[name] = "link to " + std::filesystem::read_symlink(entry).string();
            } else {
                // A pipe is only named and not read, as opening one without a writer would block
                // the test.
                files[name] = entry.is_directory() ? "folder" : entry.is_fifo() ? "pipe" : dirs.readWritable(name);
            }
        }
        return files;
    }
};

TEST_P(UnreadableSaveTest, StopsTheGameAndIsNeverOverwrittenOrRemoved) {
    for (const Way way : TempGameDirs::kEveryWay) {
        std::filesystem::remove_all(dirs.writable());
        restart();
        const std::string path = (dirs.writable() / GetParam().unreadableFile).string();
        // The way of making the file unreadable determines the error, so its message is taken from
        // there for the comparisons below.
        const std::string reason = dirs.putUnreadable(GetParam().unreadableFile, way).message();
        for (const auto& [fileName, text] : GetParam().readableFiles) putSave(fileName, text);
        // Taken before the load, so a change made by the load itself shows as well as one made by
        // the save.
        const auto before = moneyFiles();
        std::vector<std::string> stops;
        // Only notes the line and returns. The test can thus go on after the stop and try a save,
        // which must write nothing.
        SaveStoreState::getInstance()->cannotLoad = [&](const std::string& line) { stops.push_back(line); };
        logLines.clear();

        loadAll();
        EXPECT_THAT(stops, ElementsAre("cannot read the save file " + path + ": " + reason));
        EXPECT_THAT(logLines, Contains("############################# cannot read " + path + ": " + reason));
        EXPECT_TRUE(SaveStoreState::getInstance()->saveLock);
        EXPECT_FALSE(CommonProgress::getInstance()->getLoadComplete());

        // Gives the money a new text, so that the unchanged files show the lock at work and not a
        // skipped save.
        wallet().setCurrentValue(money::kBones, 5);
        saveAllClient();
        EXPECT_EQ(moneyFiles(), before);
        EXPECT_FALSE(exists("dog.sav.new")) << "nor is any other record saved";
    }
}

INSTANTIATE_TEST_SUITE_P(EachCopy, UnreadableSaveTest, ValuesIn(kUnreadableMoney), PrintToStringParamName());

/// A kind whose current copy is garbled, and whose older copy stands in for it.
struct FromItsOlderCopy {
    const char* name;
    const char* fileName;
    std::string text;
};

void PrintTo(const FromItsOlderCopy& row, std::ostream* out) {
    *out << row.name;
}

const FromItsOlderCopy kFromItsOlderCopy[] = {
    {"TheMoney", "gamemoney.sav", kMoneyFile},
    {"TheConfiguration", "configuration.sav", R"({"config":{"PlayTime":228}})"},
};

class FromItsOlderCopyTest : public SaveStoreTest, public WithParamInterface<FromItsOlderCopy> {};

TEST_P(FromItsOlderCopyTest, IsRetiredOnlyOnceTheLoadGoesOn) {
    const std::string older = GetParam().fileName;
    const std::string current = older + ".new";
    putSave(older, GetParam().text);
    dirs.putWritable(current, "garbled");
    // The dogs stop the load, although the kind of the row can be read well from its older copy.
    // Its rewrite has to wait for a load that goes on.
    dirs.putUnreadable("dog.sav.new", Way::IoError);
    load(Type::GameMoney);  // as a progress that reads its record when it is made, before the start-up load
    loadAll();
    // Nor do the frames, the wakes and the passes that come until the game stops.
    for (int frame = 0; frame <= SavePass::kFramesBetweenTriesOfTheFailing; ++frame) {
        const SavePass pass(SavePass::For::AFrame);
    }
    { const SavePass wake(SavePass::For::AWake); }
    saveAllClient();
    EXPECT_EQ(dirs.readWritable(current), "garbled") << "a stopping load writes nothing";
    EXPECT_TRUE(exists(older));

    std::filesystem::remove(dirs.writable() / "dog.sav.new");
    restart();
    loadAll();
    // The second start meets no unreadable file, so the older copy is written anew under the
    // current name and then removed. Both rows carry the number 228, which the next line looks
    // for.
    EXPECT_FALSE(exists(older));
    EXPECT_THAT(readSave(current), HasSubstr("228"));
}

INSTANTIATE_TEST_SUITE_P(Each, FromItsOlderCopyTest, ValuesIn(kFromItsOlderCopy), PrintToStringParamName());

/// The same objects and arrays, with that value in place of every number, text and flag.
Json withLeaves(const Json& json, const Json& leaf) {
    // Anything that is neither an object nor an array is replaced, a null included. With 7 as the
    // leaf, {"a":[1,"b"]} becomes {"a":[7,7]}.
    if (!json.isObject() && !json.isArray()) return leaf;
    Json copy = json.isObject() ? Json::object() : Json::array();
    for (const auto& [name, value] : json.members()) copy.set(name, withLeaves(value, leaf));
    for (const Json& element : json.elements()) copy.push(withLeaves(element, leaf));
    return copy;
}

class DamagedSaveTest : public RulesTest, public WithParamInterface<Type> {
protected:
    // Builds the texts from what the game holds and not from the files, so that equal maps mean
    // equal loaded data. The kind of the row is left out, as its damage may change it.
    static std::map<Type, std::string> imagesOfTheOtherRecords() {
        std::map<Type, std::string> images;
        for (const Type type : integrationList) {
            if (type != GetParam()) images[type] = createSaveByType(type)->makeObject().toString();
        }
        return images;
    }

    /// The other records load whole, and the game can run a step and write this one as a readable file.
    void expectNoHarm(const std::map<Type, std::string>& others) {
        restart();
        loadAll();
        EXPECT_EQ(imagesOfTheOtherRecords(), others);
        // The step runs on whatever the damaged record left in the game, so numbers that no real
        // save holds must not break it.
        advanceCoolTimes(1);
        save(GetParam());
        // The damaged kind need not get its data back, but its next save must be a readable object
        // again.
        EXPECT_TRUE(Json::parse(readSave(fileName)).isObject());
    }

    const std::string fileName = getSaveFileName(GetParam()) + ".new";
};

TEST_P(DamagedSaveTest, CostsNoOtherRecordItsData) {
    writeAdvancedPlayerSaves(dirs.writable());
    restart();
    loadAll();
    // The undamaged load serves as the measure for all the rounds below.
    const auto others = imagesOfTheOtherRecords();
    const std::string cipher = dirs.readWritable(fileName);
    const std::string text = readSave(fileName);

    // Damages the encrypted bytes in three ways: an empty file, its first half, and a file of full
    // length whose first byte is replaced.
    for (const std::string& bytes : {std::string(), cipher.substr(0, cipher.size() / 2), "x" + cipher.substr(1)}) {
        dirs.putWritable(fileName, bytes);
        expectNoHarm(others);
    }
    // These texts are encrypted properly by putSave, so the damage gets past the decryption. The
    // first is JSON that breaks off, the second is an array where an object belongs, and the third
    // has the number 7 in place of the record's content.
    std::vector<std::string> texts = {text.substr(0, text.size() / 2), "[1]",
                                      Json::object({{createSaveByType(GetParam())->getObjectName(), 7}}).toString()};
    // Keeps the shape of the record but gives its values a wrong type or an extreme size. The
    // smallest 64-bit integer has no positive counterpart, and 1e300 fits into no integer type of
    // the language.
    for (const Json& leaf : {Json("text"), Json(1e300), Json(std::numeric_limits<std::int64_t>::min())}) {
        texts.push_back(withLeaves(Json::parse(text), leaf).toString());
    }
    for (const std::string& damaged : texts) {
        // The round before ended with a save of this kind, so the damage has to be put in place
        // again each time.
        putSave(fileName, damaged);
        expectNoHarm(others);
    }
}

INSTANTIATE_TEST_SUITE_P(EachRecord, DamagedSaveTest, ValuesIn(integrationList), PrintToStringParamName());

}  // namespace

/*
 * Checks how the desktop answers what the game asks of a phone: ids kept in files, shares, the
 * album, ads, the clipboard and the locale. The fixture holds the clock and puts a picture ready;
 * a test then makes requests, lets frames pass and compares the answers in the transcript and the
 * files in the writable directory. destroyAllSingletons() plays the start of a later run, since it
 * drops what is held in memory while the files stay. A SavePass that is made and dropped plays one
 * round of saves, in which failed or lost files are tried again.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/clock.h"
#include "core/files.h"
#include "desktop/device.h"
#include "desktop/phone_services.h"
#include "engine/files.h"
#include "engine/log.h"
#include "platform/ads.h"
#include "platform/java_classes.h"
#include "platform/kept_file_hooks.h"
#include "platform/platform.h"
#include "platform/sdk/player_record.h"
#include "platform/social.h"
#include "save/save_store.h"
#include "support/engine_fixture.h"
#include "support/full_disk.h"
#include "support/transcript.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
namespace fs = std::filesystem;

namespace {

class PhoneServicesTest : public EngineTest {
protected:
    // With the clock held at 0, outbox folders are stamped 1970-01-01_00-00-00. The tests can so
    // name them in full, and two shares of one service meet under the same stamp and need a number
    // to tell them apart.
    PhoneServicesTest() {
        vell_util::holdClockAt(0);
        vell_util::write("shot.png", toBytes("pixels"));
    }
    // The held clock is not part of the fixture's own state, so it has to be let go here or it
    // would stand still for later tests too.
    ~PhoneServicesTest() override { vell_util::releaseClock(); }

    // The first check proves that no request answered from within its own call: an answer has to
    // wait for a frame. Taking the transcript also empties it, so a test may ask for answers more
    // than once.
    std::vector<std::string> answersOfTheNextFrames() {
        EXPECT_THAT(transcript.take(), IsEmpty());
        step(3);
        return transcript.take();
    }

    /// The content of every file below a folder of the writable directory, by relative path.
    static std::map<std::string, std::string> filesIn(const std::string& folder) {
        // The folder must exist, as the iterator throws on one that does not.
        const fs::path root = engine::getWritablePath() + folder;
        std::map<std::string, std::string> files;
        for (const fs::path& path : fs::recursive_directory_iterator(root)) {
            // Directories give no bytes and so drop out. The map sorts by path, which lets a test
            // list the files in a fixed order: "..._2_Weibo" comes before "..._Facebook", because
            // '2' sorts before 'F'.
            if (const auto bytes = engine::readFile(path)) files[path.lexically_relative(root)] = asText(*bytes);
        }
        return files;
    }

    desktop::PhoneServices services;
    Transcript transcript;
};

// Goes through three runs: one that makes and keeps an id, one that reads it back, and one that
// makes an id which it cannot write until the way is cleared.
TEST_F(PhoneServicesTest, TheDeviceIdIsKeptAndOneThatCannotBeKeptServesItsWholeRunAndIsTriedAgain) {
    const std::string first = desktop::deviceId();
    // The length of a UUID as text: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(first.size(), 36U);
    destroyAllSingletons();  // as a later run does
    EXPECT_EQ(desktop::deviceId(), first);

    // The id lives both in memory and in its file. Both must go before a new one is made.
    destroyAllSingletons();
    vell_util::removeFile("device_id.txt");
    const std::string file = engine::getWritablePath() + "device_id.txt";
    // The id is written to the ".temp" name first and then renamed, so a directory of that name
    // makes the write fail. It is left empty, so that a plain remove can clear it later.
    fs::create_directory(file + ".temp");
    std::vector<std::string> lines;
    engine::setLogSink([&lines](std::string_view, std::string_view text) { lines.emplace_back(text); });
    const std::string unkept = desktop::deviceId();
    EXPECT_NE(unkept, first);
    EXPECT_EQ(desktop::deviceId(), unkept) << "every request of the run signs in as the same player";
    const std::string reason = file + ".temp is in the way: Is a directory";
    EXPECT_EQ(describeFailedSaves(), "cannot write " + file + ": " + reason);
    // These passes fail for the same reason as the first write. They must leave the save marked as
    // failed without adding a line to the log, which is checked at the end.
    for (int pass = 0; pass < 3; ++pass) {
        const SavePass tryingAgain(SavePass::For::SeveralKinds);
    }
    EXPECT_TRUE(hasFailedSaves());

    fs::remove(file + ".temp");
    { const SavePass tryingAgain(SavePass::For::SeveralKinds); }
    // The sink refers to the local list of lines, so it is taken out before that list goes.
    engine::setLogSink({});
    EXPECT_FALSE(hasFailedSaves());
    EXPECT_EQ(asText(*engine::readFile(file)), unkept) << "the id that the run signed in with";
    // One line for the start of the trouble and one for its end, however many tries failed between
    // them.
    EXPECT_THAT(lines, ElementsAre("############################# saveToFile Fail!! " + file + ": " + reason,
                                   "############################# saveToFile works again: " + file));
}

// Three things may lie under the ".temp" name while the file itself is absent: a whole id, which
// is taken over and renamed into place; a piece of one, which gives way to a new id; and a copy
// that cannot be read, which raises an error, since a new id might replace a good one.
TEST_F(PhoneServicesTest, ADeviceIdLeftInItsTemporaryCopyAloneIsTheOneKept) {
    const std::string file = engine::getWritablePath() + "device_id.txt";
    const std::string left = "0b7e2f4c-5a51-4d8e-9c3a-2f61d0a4b7e9";
    vell_util::removeFile("device_id.txt");
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before
    // the id is asked for.
    std::ofstream(file + ".temp") << left;
    EXPECT_EQ(desktop::deviceId(), left);
    EXPECT_EQ(asText(*engine::readFile(file)), left);
    EXPECT_FALSE(fs::exists(file + ".temp"));

    destroyAllSingletons();  // as a later run does
    vell_util::removeFile("device_id.txt");
    // The first 13 characters are "0b7e2f4c-5a51", too few for an id of 36.
    std::ofstream(file + ".temp") << left.substr(0, 13);  // what a write cut short left: no id
    EXPECT_NE(desktop::deviceId(), left.substr(0, 13));
    EXPECT_EQ(asText(*engine::readFile(file)).size(), left.size());

    destroyAllSingletons();
    vell_util::removeFile("device_id.txt");
    // The text of the error that reading will meet is kept, because the exception must end with
    // it.
    const std::string reason = dirs_.putUnreadable("device_id.txt.temp", TempGameDirs::Unreadable::IoError).message();
    try {
        desktop::deviceId();
        ADD_FAILURE() << "a new id in place of the one that may lie there";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), "cannot read the device id " + file + ".temp: " + reason);
    }
    // The copy must still lie there, and nothing may have been made under the real name.
    // symlink_status does not follow links, so even a dangling link of that name would count as
    // something made.
    EXPECT_TRUE(fs::is_symlink(file + ".temp") && !fs::exists(fs::symlink_status(file)));
}

/// Where the kept files come from in a run, and what becomes of them while it runs.
enum class KeptFrom { AnEarlierRun, ThisRun };
// Emptied leaves a file of no bytes under the name; LinkedToAnotherFile leaves a symbolic link to
// a file with other content.
enum class Change { Removed, Emptied, LinkedToAnotherFile };

// One row of the parameterised test. The name ends up in the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct KeptFiles {
    const char* name;
    KeptFrom from;
    Change change;
};

// GoogleTest finds this by the type of its argument, and PrintToStringParamName takes the printed
// text as the ending of the test's name.
void PrintTo(const KeptFiles& row, std::ostream* out) {
    *out << row.name;
}

// Removal is tried with files that the run read and with files that it made, since a file becomes
// known to the run in a different way in each case.
constexpr KeptFiles kKeptFiles[] = {
    {"ReadAndRemoved", KeptFrom::AnEarlierRun, Change::Removed},
    {"MadeAndRemoved", KeptFrom::ThisRun, Change::Removed},
    {"ReadAndEmptied", KeptFrom::AnEarlierRun, Change::Emptied},
    {"MadeAndLinkedElsewhere", KeptFrom::ThisRun, Change::LinkedToAnotherFile},
};

class KeptFilesTest : public PhoneServicesTest, public testing::WithParamInterface<KeptFiles> {};

// A clean-up, a sync tool or a player may empty the folder while the game runs, or empty a file or put another in its
// place; the next start must still be the same player, with the same install and achievements.
TEST_P(KeptFilesTest, AreWrittenAgainAtTheNextFrameShouldAnotherFileOrNoneTakeTheirName) {
    // The hooks sit in a singleton, so they are lost with destroyAllSingletons() and must be set
    // again, before the files are next read or made, for the run to remember them.
    const auto connect = [] {
        KeptFileHooks::getInstance()->reportWrite = noteKeptFileWrite;
        KeptFileHooks::getInstance()->remember = rememberKeptFile;
    };
    connect();
    desktop::deviceId();
    getInstantUniqueKey();
    auto record = std::make_shared<gpg::PlayerRecord>();
    record->setScore("merges", 50);
    const std::string names[] = {"device_id.txt", "instantuniquekey.txt", "game_services.json"};
    std::map<std::string, std::string> kept;
    // What each file held while all was well, which is what must come back later.
    for (const std::string& name : names) kept[name] = dirs_.readWritable(name);

    if (GetParam().from == KeptFrom::AnEarlierRun) {
        destroyAllSingletons();  // as a later run does, which reads them all
        connect();
        // Each of the three files is touched once, because a run can only restore what it has read
        // or written itself.
        desktop::deviceId();
        getInstantUniqueKey();
        record = std::make_shared<gpg::PlayerRecord>();
        record->score("merges");
    }
    for (const std::string& name : names) {
        // The name must be free first: create_symlink fails where something already lies.
        vell_util::removeFile(name);
        if (GetParam().change == Change::Emptied) dirs_.putWritable(name, "");
        if (GetParam().change == Change::LinkedToAnotherFile) {
            dirs_.putWritable("elsewhere", "somebody else's");
            fs::create_symlink(dirs_.writable() / "elsewhere", dirs_.writable() / name);
        }
    }
    { const SavePass frame(SavePass::For::AFrame); }
    for (const std::string& name : names) {
        EXPECT_EQ(dirs_.readWritable(name), kept[name]) << name;
        // Comparing the content alone would also pass if the write had gone through the link into
        // the other file; the link itself must have been replaced.
        EXPECT_FALSE(fs::is_symlink(dirs_.writable() / name)) << name;
    }
    EXPECT_FALSE(hasFailedSaves());
    // Once the files are back, 600 further frames must not flush anything. A run that took its own
    // new files for somebody else's would write them again in frame after frame.
    const std::size_t flushes = engine::flushCount();
    for (int frame = 0; frame < 600; ++frame) {
        const SavePass pass(SavePass::For::AFrame);
    }
    EXPECT_EQ(engine::flushCount(), flushes) << "what the frame wrote is the run's own";
}

INSTANTIATE_TEST_SUITE_P(Each, KeptFilesTest, testing::ValuesIn(kKeptFiles), testing::PrintToStringParamName());

// Nobody hears of a write of the install key, so one that fails is tried no more.
TEST_F(PhoneServicesTest, AnInstallKeyThatCannotBeWrittenAgainIsTriedOnce) {
    // Counts the rewrites by wrapping the function that is handed to the hook. The wrapper passes
    // on the true result, so the keeper behaves as it would without the count.
    int tries = 0;
    KeptFileHooks::getInstance()->remember = [&](const std::string& path, KeptFileHooks::WriteAgain writeAgain) {
        rememberKeptFile(path, [&tries, writeAgain] { return ++tries, writeAgain(); });
    };
    const std::string key = getInstantUniqueKey();
    fs::remove(dirs_.writable() / "instantuniquekey.txt");
    {
        // The disk is full only within this block, so the checks below it run under normal
        // conditions.
        const FullDisk full(8);
        for (int frame = 0; frame < 600; ++frame) {
            const SavePass pass(SavePass::For::AFrame);
        }
    }
    EXPECT_EQ(tries, 1);
    EXPECT_FALSE(fs::exists(dirs_.writable() / "instantuniquekey.txt"));
    // The key outlives its file for the rest of the run, as it is answered from memory.
    EXPECT_EQ(getInstantUniqueKey(), key);
    EXPECT_FALSE(hasFailedSaves());
}

// It still holds what the player earned. The store neither holds its bytes nor reads them again as its changes are
// tried again.
TEST_F(PhoneServicesTest, ARecordTooLargeToReadIsNotReadAsItsChangesAreTriedAgain) {
    KeptFileHooks::getInstance()->reportWrite = noteKeptFileWrite;
    KeptFileHooks::getInstance()->remember = rememberKeptFile;
    const fs::path file = dirs_.writable() / "game_services.json";
    // resize_file needs a file that exists, so an empty one is made first.
    std::ofstream{file};
    // 64 shifted left by 30 is 64 GiB. The wide type is needed, as the shift would overflow a
    // 32-bit int.
    fs::resize_file(file, std::uintmax_t{64} << 30);  // a sparse file, which takes no room on the disk
    const auto record = std::make_shared<gpg::PlayerRecord>();
    record->setScore("merges", 50);
    for (int frame = 0; frame < 600; ++frame) {
        const SavePass pass(SavePass::For::AFrame);
    }
    saveAllClient();
    // An unchanged size shows that neither the passes nor the full save put a small new record,
    // with the score alone, in place of the old one.
    EXPECT_EQ(fs::file_size(file), std::uintmax_t{64} << 30);
    EXPECT_THAT(describeFailedSaves(), testing::StartsWith("cannot write " + file.string() + ": "));
}

// The file may still hold the player's key, which no key of the run's may replace once it can be read again.
TEST_F(PhoneServicesTest, AnInstallKeyThatCannotBeReadIsNeverWrittenOver) {
    KeptFileHooks::getInstance()->remember = rememberKeptFile;
    dirs_.putUnreadable("instantuniquekey.txt", TempGameDirs::Unreadable::IoError);
    EXPECT_FALSE(getInstantUniqueKey().empty());
    fs::remove(dirs_.writable() / "instantuniquekey.txt");
    dirs_.putWritable("instantuniquekey.txt", "the player's key");
    { const SavePass frame(SavePass::For::AFrame); }
    EXPECT_EQ(dirs_.readWritable("instantuniquekey.txt"), "the player's key");
}

// Four shares within one held second: the two to Weibo would share a folder name, so the later
// one, which has an address, gets "_2". The answer 0 stands for a share that was done.
TEST_F(PhoneServicesTest, SharesLandInTheOutbox) {
    FacebookManager::getInstance()->startFacebookSharePhoto("", "shot.png", transcript.callback("facebook"));
    InstagramManager::getInstance()->sendInstagramPhoto("shot.png", "Look", transcript.callback("instagram"));
    WeiboManager::getInstance()->startWeiboPhoto("", "shot.png", "Album", transcript.callback("photo"));
    WeiboManager::getInstance()->startWeiboPhotoUrl("Woof", "http://x/y.png", transcript.callback("address"));

    EXPECT_THAT(answersOfTheNextFrames(), ElementsAre("facebook 0", "instagram 0", "photo 0", "address 0"));
    EXPECT_THAT(filesIn("outbox"), ElementsAre(Pair("1970-01-01_00-00-00_2_Weibo/address.txt", "http://x/y.png\n"),
                                               Pair("1970-01-01_00-00-00_2_Weibo/text.txt", "Woof\n"),
                                               Pair("1970-01-01_00-00-00_Facebook/shot.png", "pixels"),
                                               Pair("1970-01-01_00-00-00_Instagram/shot.png", "pixels"),
                                               Pair("1970-01-01_00-00-00_Instagram/text.txt", "Look\n"),
                                               Pair("1970-01-01_00-00-00_Weibo/shot.png", "pixels")));
}

// Each bridge must call its stand-in with the very types that the stand-in serves, or the call finds no method.
TEST_F(PhoneServicesTest, TheOtherSharesAndTheUnityVideoReachTheirStandIns) {
    // These two and the tweet take no callback, so only the Instagram share and the video answer;
    // the others show only in the outbox.
    FacebookManager::getInstance()->startFacebookShare("Title", "Text", "http://x/");
    FacebookManager::getInstance()->startFacebookShareImage("Title", "Text", "http://x/", "http://x/p.png");
    InstagramManager::getInstance()->sendInstagramPhotoUrl("http://x/i.png", transcript.callback("instagram"));
    TwitterManager::getInstance()->startTwitterMessage("Tweet");
    VLUnityAds& unity = *VLUnityAds::getInstance();
    unity.setActivityName(java_class::kActivity);
    unity.setVideoCallback(transcript.callback("unity"));
    unity.showUnityAds("rewarded");

    EXPECT_THAT(answersOfTheNextFrames(), ElementsAre("instagram 0", "unity rewarded 0"));
    EXPECT_THAT(filesIn("outbox"),
                ElementsAre(Pair("1970-01-01_00-00-00_2_Facebook/address.txt", "http://x/\nhttp://x/p.png\n"),
                            Pair("1970-01-01_00-00-00_2_Facebook/text.txt", "Title\nText\n"),
                            Pair("1970-01-01_00-00-00_Facebook/address.txt", "http://x/\n"),
                            Pair("1970-01-01_00-00-00_Facebook/text.txt", "Title\nText\n"),
                            Pair("1970-01-01_00-00-00_Instagram/address.txt", "http://x/i.png\n"),
                            Pair("1970-01-01_00-00-00_Twitter/text.txt", "Tweet\n")));
}

// A plain file named "outbox" keeps folders from being made below it. The two kinds of answer run
// opposite ways: a share answers 1 for failure and 0 for success, while the album answers 0 for
// failure and 1 for success.
TEST_F(PhoneServicesTest, AFailedWriteAnswersFailure) {
    vell_util::write("outbox", toBytes("a file in the folder's place"));
    TwitterManager::getInstance()->startTwitterPhotoUrl("Woof", "address", transcript.callback("share"));
    saveFileToAlbum("absent.png", "Dogs", transcript.callback("album"));
    EXPECT_THAT(answersOfTheNextFrames(), ElementsAre("share 1", "album 0"));
}

// The toast is a child of the running scene, so a scene is needed before the share. A touch only
// hides it; it stays a child until its time is up, which the 240 frames cover.
TEST_F(PhoneServicesTest, ASharesToastGivesWayToATouchAndThenGoes) {
    auto* scene = engine::make<engine::Node>();
    engine::director().runScene(scene);
    WeiboManager::getInstance()->startWeiboPhotoUrl("Woof", "address", transcript.callback("share"));
    ASSERT_EQ(scene->getChildCount(), 1);
    EXPECT_TRUE(scene->getChildren().back()->isVisible());
    tap({320, 568});
    EXPECT_FALSE(scene->getChildren().back()->isVisible());
    step(240);
    EXPECT_EQ(scene->getChildCount(), 0);
}

// The same picture goes to the same album twice while the clock stands still, so neither its name
// nor the time can tell the copies apart, and still both must be there.
TEST_F(PhoneServicesTest, TheAlbumKeepsEveryPicture) {
    for (int picture = 0; picture < 2; ++picture) {
        saveFileToAlbum("shot.png", "Dogs", transcript.callback("album"));
        EXPECT_THAT(answersOfTheNextFrames(), ElementsAre("album 1"));
    }
    EXPECT_EQ(filesIn("album/Dogs").size(), 2u);
}

// Game code waits for these callbacks, so each request has to answer within the next frames, even
// where there is no ad to show.
TEST_F(PhoneServicesTest, NoRequestIsLeftWaiting) {
    checkPermission(1, transcript.callback("permission"));
    checkFrontAd(transcript.callback("check"));
    showFrontAd(transcript.callback("front"));
    showVideoAd(transcript.callback("video"));
    WeiboManager::getInstance()->startWeiboLogin(transcript.callback("login"));
    EXPECT_THAT(answersOfTheNextFrames(),
                ElementsAre("permission 1", "check 0", "front 0 no_ad", "video 0 no_ad", "login 1 "));
}

TEST_F(PhoneServicesTest, IdsClipboardAndQuitting) {
    const std::string id = getPlatformId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f-]{36}"));
    EXPECT_EQ(getPlatformId(), id);
    // Creating a key gives a new one with each call, unlike getInstantUniqueKey(), which keeps to
    // one.
    EXPECT_NE(createInstantUniqueKey(), createInstantUniqueKey());

    EXPECT_TRUE(copyToClipboard("WOOF"));
    EXPECT_EQ(pasteToClipboard(), "WOOF");

    endIgawEndSession();
    EXPECT_TRUE(engine::director().hasEnded());
}

// Methods are found by name together with their types. A call that matches none does nothing and
// returns the empty value of its kind: "", 0 or false. The clipboard is filled first so that a
// wrong match would show as a changed text.
TEST_F(PhoneServicesTest, ACallOfAnotherOverloadFindsNoMethod) {
    using namespace java_class;
    ASSERT_TRUE(copyToClipboard("WOOF"));
    EXPECT_EQ(callJniStringMethod(kClipboard, "pasteToClipboard", 1), "");
    EXPECT_EQ(callJniIntMethod(kClipboard, "copyToClipboard", "BARK"), 0);
    EXPECT_FALSE(callJniBoolMethod(kClipboard, "copyToClipboard", "BARK", "MEOW"));
    EXPECT_EQ(pasteToClipboard(), "WOOF") << "no other overload of the copy ran";
    callJniVoidMethod(kActivity, "endIgawEndSession", true);
    EXPECT_FALSE(engine::director().hasEnded());
}

// The codeset after the dot is dropped, so "ko_KR.UTF-8" gives "ko" and "KR", and "de" leaves the
// country empty. Names that give no language, such as "C", "POSIX" or a path, fall back to "en"
// and "US".
TEST(SystemLocale, TakesOnlyLettersFromTheEnvironment) {
    const std::pair<const char*, const char*> cases[] = {
        {"ko_KR.UTF-8", "ko KR"}, {"de", "de "}, {"C.UTF-8", "en US"}, {"POSIX", "en US"}, {"../../etc", "en US"}};
    for (const auto& [name, expected] : cases) {
        // By convention LC_ALL outranks the other locale variables, so the settings of the machine
        // that runs the test do not matter.
        setenv("LC_ALL", name, 1);
        const desktop::Locale locale = desktop::systemLocale();
        EXPECT_EQ(locale.language + " " + locale.country, expected);
    }
}

}  // namespace

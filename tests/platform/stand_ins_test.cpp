#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "core/singleton.h"
#include "engine/log.h"
#include "engine/missing.h"
#include "engine/node.h"
#include "platform/google_play_manager.h"
#include "platform/sdk/player_record.h"
#include "platform/upltv_bridge.h"
#include "support/engine_fixture.h"
#include "support/transcript.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

class StandIns : public EngineTest {
protected:
    /// Listens as the game does.
    void listenBeneath() {
        engine::InputListener listener;
        listener.touchBegan = [note = transcript.callback("touch")](const engine::Touch&) {
            note();
            return true;
        };
        listener.keyReleased = transcript.callback("key");
        engine::director().input().listen(show(engine::make<engine::Node>()), listener);
    }

    static void startServices() {
        destroyAllSingletons();
        GooglePlayManager::onActivityCreated({});
        step(2);
    }

    Transcript transcript;
};

TEST_F(StandIns, AVideoOpensRewardsAndClosesOnLaterFrames) {
    std::string log;
    engine::setLogSink([&](std::string_view, std::string_view text) { log += text; });
    EXPECT_FALSE(UpltvBridge::isRewardReady());
    UpltvBridge::initSdkByZone(0);
    EXPECT_TRUE(UpltvBridge::isRewardReady());
    engine::setLogSink({});
    EXPECT_EQ(log, "====> please init the sdk first. ");

    UpltvBridge::showRewardVideo("video");
    UpltvBridge::setRewardVideoShowCallback(transcript.callback("event"));
    EXPECT_FALSE(UpltvBridge::isRewardReady());
    wait(2.9f);
    UpltvBridge::onApplicationFocus(false);
    wait(5);
    EXPECT_THAT(transcript.take(), ElementsAre("event 0 video"));

    UpltvBridge::onApplicationFocus(true);
    wait(1);
    EXPECT_THAT(transcript.take(), ElementsAre("event 3 video", "event 2 video"));
    EXPECT_TRUE(UpltvBridge::isRewardReady());
    EXPECT_THAT(engine::missingResources(), IsEmpty());
}

TEST_F(StandIns, AVideoSwallowsAllInputWhileItRuns) {
    UpltvBridge::showRewardVideo("video");
    listenBeneath();
    tap({320, 500});
    hitKey(engine::Key::Back);
    EXPECT_THAT(transcript.take(), IsEmpty());

    wait(3);
    tap({320, 500});
    hitKey(engine::Key::Back);
    EXPECT_THAT(transcript.take(), ElementsAre("touch", "key 6"));
}

TEST_F(StandIns, GameServicesIgnoreRequestsWhileThePlayerIsSignedOut) {
    const auto request = [] {
        GooglePlayManager::UnlockAchievement("digger");
        GooglePlayManager::ShowLeaderboards({});
        step();
    };
    GooglePlayManager::BeginUserInitiatedSignIn();
    request();
    startServices();
    GooglePlayManager::SignOut();
    step();
    startServices();
    request();
    EXPECT_FALSE(GooglePlayManager::isAuth());
    EXPECT_FALSE(gpg::PlayerRecord().isUnlocked("digger"));
    EXPECT_EQ(scene()->getChildCount(), 0);

    GooglePlayManager::BeginUserInitiatedSignIn();
    step();
    request();
    EXPECT_TRUE(gpg::PlayerRecord().isUnlocked("digger"));
}

TEST_F(StandIns, SignInAchievementsAndBestScoresSurviveARestart) {
    startServices();
    GooglePlayManager::UnlockAchievement("digger");
    GooglePlayManager::SubmitHighScore("merges", 50);
    GooglePlayManager::SubmitHighScore("merges", 20);

    startServices();
    EXPECT_NE(GooglePlayManager::getPlayerId(), "");
    EXPECT_TRUE(gpg::PlayerRecord().isUnlocked("digger"));
    EXPECT_EQ(gpg::PlayerRecord().score("merges"), 50);

    GooglePlayManager::SignOut();
    step();
    EXPECT_EQ(GooglePlayManager::getPlayerId(), "");
    EXPECT_FALSE(gpg::PlayerRecord().isSignedIn());
}

TEST_F(StandIns, ARecordThatCannotBeReadIsNeverWrittenOver) {
    const std::filesystem::path file = dirs_.writable() / "game_services.json";
    const auto whatLiesThere = [&] {
        return std::filesystem::is_symlink(file)
                   ? std::filesystem::read_symlink(file).string()
                   : std::to_string(static_cast<int>(std::filesystem::status(file).type()));
    };
    for (const auto way : TempGameDirs::kEveryWay) {
        std::filesystem::remove_all(file);
        dirs_.putUnreadable(file.filename(), way);
        const std::string before = whatLiesThere();
        startServices();
        GooglePlayManager::UnlockAchievement("digger");
        GooglePlayManager::SubmitHighScore("merges", 50);
        step();
        EXPECT_TRUE(GooglePlayManager::isAuth());
        EXPECT_EQ(whatLiesThere(), before);
    }
}

// The player's achievements and best scores are progress too: whoever keeps the saves must hear of a failed write, and
// be able to write that content again once the way is clear.
TEST_F(StandIns, EachWriteOfTheRecordIsReportedAndAFailedOneCanBeWrittenAgain) {
    const std::string file = (dirs_.writable() / "game_services.json").string();
    std::vector<std::pair<bool, std::string>> reports;
    std::function<void()> writeAgain;
    KeptFileHooks::getInstance()->reportWrite = [&](const std::string& path, bool written, const std::string& reason,
                                                    std::function<void()> again) {
        EXPECT_EQ(path, file);
        reports.emplace_back(written, written ? "" : reason);
        writeAgain = std::move(again);
    };
    const auto record = std::make_shared<gpg::PlayerRecord>();
    record->unlock("digger");
    std::filesystem::create_directory(file + ".temp");
    record->setScore("merges", 50);
    record->setScore("merges", 60);
    writeAgain();
    const std::string reason = file + ".temp is in the way: Is a directory";
    EXPECT_THAT(reports, ElementsAre(Pair(true, ""), Pair(false, reason), Pair(false, reason), Pair(false, reason)));

    std::filesystem::remove(file + ".temp");
    writeAgain();
    EXPECT_THAT(reports.back(), Pair(true, ""));
    EXPECT_EQ(gpg::PlayerRecord().score("merges"), 60) << "the latest content";
    EXPECT_TRUE(gpg::PlayerRecord().isUnlocked("digger"));
    KeptFileHooks::getInstance()->reportWrite = {};
}

// Nothing may be written over a record that could not be read, so each change is a write that failed, until nothing
// lies at its names any more.
TEST_F(StandIns, AChangeToARecordThatCannotBeReadIsReportedAsFailedUntilTheFileIsGone) {
    const std::string file = (dirs_.writable() / "game_services.json").string();
    std::vector<std::pair<bool, std::string>> reports;
    std::function<void()> writeAgain;
    KeptFileHooks::getInstance()->reportWrite = [&](const std::string&, bool written, const std::string& reason,
                                                    std::function<void()> again) {
        reports.emplace_back(written, reason);
        writeAgain = std::move(again);
    };
    std::filesystem::create_directories(file + ".temp/inside");
    const auto record = std::make_shared<gpg::PlayerRecord>();
    EXPECT_EQ(record->score("merges"), 0);
    EXPECT_THAT(reports, IsEmpty()) << "a read loses nothing";
    record->setScore("merges", 70);
    writeAgain();
    const std::string reason = file + ".temp cannot be read: Is a directory";
    EXPECT_THAT(reports, ElementsAre(Pair(false, reason), Pair(false, reason)));

    std::filesystem::remove_all(file + ".temp");
    writeAgain();
    EXPECT_EQ(reports.back().first, true);
    EXPECT_EQ(gpg::PlayerRecord().score("merges"), 70);

    const std::string damaged = R"({"unlocked": {"digger": true}, "scores": {"merges": 5)";
    std::ofstream(file) << damaged;
    const auto another = std::make_shared<gpg::PlayerRecord>();
    another->setScore("merges", 80);
    EXPECT_EQ(reports.back(), std::pair(false, file + " holds no record that can be read"));
    EXPECT_EQ(dirs_.readWritable("game_services.json"), damaged);
    KeptFileHooks::getInstance()->reportWrite = {};
}

TEST_F(StandIns, TheRecordSheetClosesOnATapOrTheBackKeyAndKeepsThemFromTheGame) {
    startServices();
    listenBeneath();
    GooglePlayManager::ShowAchievements(transcript.callback("achievements"));
    tap({320, 500});
    GooglePlayManager::ShowLeaderboards(transcript.callback("scores"));
    hitKey(engine::Key::Back);
    step();
    EXPECT_THAT(transcript.take(), ElementsAre("achievements 1", "scores 1"));
    EXPECT_THAT(engine::missingResources(), IsEmpty());
}

}  // namespace

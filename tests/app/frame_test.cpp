/*
 * Checks what a frame or an input event does as a whole: elapsed time becomes whole logic steps,
 * mode requests wait for a step, and the saves made within one event form one pass that holds the
 * configuration back while another kind fails. Failures are staged by putting a directory where a
 * save needs its temporary file, and the outcome is read from the files on disk and the list of
 * failed saves. The quit prompt and the title are driven by script on the same game.
 */
#include "app/tsl.h"
#include "app/tsl_main.h"
#include "core/json.h"
#include "core/settings.h"
#include "drive/ui_inspector.h"
#include "engine/director.h"
#include "engine/main_thread.h"
#include "model/dog_collection.h"
#include "model/game_money.h"
#include "model/money_ids.h"
#include "net/http_client.h"
#include "progress/common_progress.h"
#include "progress/game_config_progress.h"
#include "save/records.h"
#include "save/save_store.h"
#include "scenes/service/title_scene.h"
#include "support/game_fixture.h"
#include "support/scripted_server.h"

namespace {

using testing::ElementsAre;
using testing::WithParamInterface;

class FrameTest : public GameTest {
protected:
    static TslMain& machine() { return *TslMain::getInstance(); }
    static std::int64_t playTime() { return CommonProgress::getInstance()->getPlayTime(); }

    // Derives the count from how far the time in the current mode moved, rounded because float
    // sums are inexact. It holds only while no mode is entered in the frame, as that starts the
    // time again.
    static int stepsRunBy(float frameSeconds) {
        const float before = machine().getTimeInState();
        engine::director().step(frameSeconds);
        return static_cast<int>(std::lround((machine().getTimeInState() - before) / Tsl::kStepSeconds));
    }

    void openQuitPrompt() { play("key back\n until scene_exit_popup"); }

    // Reads the play time from the file, not from the running game, so a test can tell what was
    // written from what is still waiting.
    std::int64_t playTimeIn(const std::string& fileName) const {
        return ConfigurationSaveData::loadPlayTimeFromSaveData(Json::parse(dirs.readSave(fileName))["config"]);
    }

    // A directory of that name cannot be opened as a file, so saves of this kind fail until it is
    // removed.
    void block(const std::string& fileName) const {
        std::filesystem::create_directory(dirs.writable() / (fileName + ".temp"));
    }
};

TEST_F(FrameTest, FramesOfAnyLengthRunWholeLogicSteps) {
    start();
    // The order of these calls matters, since each one starts from the remainder that the one
    // before it left.
    EXPECT_EQ(stepsRunBy(0), 0);
    EXPECT_EQ(stepsRunBy(1.0f / 60), 1);
    EXPECT_EQ(stepsRunBy(0.505f), 31);
    EXPECT_EQ(stepsRunBy(0.005f), 0);
    EXPECT_EQ(stepsRunBy(0.008f), 1) << "the remainders add up";
}

TEST_F(FrameTest, ASecondOfPlayTimeTakesSixtyOneSteps) {
    start();
    // Starts from the frames that the start itself already ran, so the totals below count from the
    // very first one.
    int steps = static_cast<int>(engine::director().frameCount());
    // The first second is reached at step 62 and the second at step 123, which is 61 steps later.
    for (const auto& [seconds, atStep] : {std::pair{1, 62}, {2, 123}}) {
        for (; playTime() < seconds; ++steps) game().step();
        EXPECT_EQ(steps, atStep);
    }
}

// The backup configuration stands in for a configuration that cannot be deciphered, beside the other kinds' current
// copies or their backups, so it waits for either.
TEST_F(FrameTest, TheBackupsOfALogicStepWriteTheirConfigurationOnlyWhileNoKindIsBehind) {
    const auto backedUpPlayTime = [this] { return playTimeIn("_configuration.sav.new"); };
    const auto playAndBackUp = [this] {
        // Both kinds get something new to write, and the higher play time makes a fresh backup
        // recognisable. The configuration is named first in the list, ahead of the kind that is
        // going to fail.
        CommonProgress::getInstance()->setPlayTime(playTime() + 100);
        GameMoneyController::getInstance()->addGameMoney(money::kBones, 1);
        ::save(SaveDataType::GameMoney);
        SaveStoreState::getInstance()->backUpTypeList = {SaveDataType::Configuration, SaveDataType::GameMoney};
        game().step();
    };
    // One name blocks the current copy of the money and the other its backup. Either must be
    // enough to hold the configuration back.
    for (const char* inTheWay : {"gamemoney.sav.new.temp", "_gamemoney.sav.new.temp"}) {
        SCOPED_TRACE(inTheWay);
        startOnField();
        playAndBackUp();
        const std::int64_t backedUp = backedUpPlayTime();
        std::filesystem::create_directory(dirs.writable() / inTheWay);
        playAndBackUp();
        EXPECT_EQ(backedUpPlayTime(), backedUp);
        EXPECT_THAT(describeFailedSaves(), testing::HasSubstr("gamemoney.sav.new: "));

        std::filesystem::remove(dirs.writable() / inTheWay);
        // With the way clear the money is written again, so the backup configuration may follow in
        // the same step.
        playAndBackUp();
        EXPECT_GT(backedUpPlayTime(), backedUp);
        EXPECT_EQ(describeFailedSaves(), "");
    }
}

// A purchase saves the dogs, their collection, the money and the achievements, one after another. Were each save a pass
// of its own, the one that mends the collection would write the waiting configuration ahead of the money file.
TEST_F(FrameTest, ATouchSavesAsOnePass) {
    startOnField();
    play("tap name_menu_1\n tap name_right_menu_icon_2\n wait 1");
    const std::optional<engine::Vec2> buy = ui_inspector::tapPoint(game().object("name_store_group_1/name_button"));
    ASSERT_TRUE(buy);
    CommonProgress::getInstance()->setPlayTime(100);
    // Puts a known play time of 100 on disk. It must still be there at the end.
    saveAllClient();
    block("dog_collection.sav.new");
    // Gives the blocked collection something to write, so that the next save fails and the
    // configuration with 200 has to wait.
    DogCollection::getInstance()->addStoreCount("dog01");
    CommonProgress::getInstance()->setPlayTime(200);
    saveAllClient();
    // From here the collection can be written and the money cannot, so the purchase mends one kind
    // before it fails at another.
    std::filesystem::remove(dirs.writable() / "dog_collection.sav.new.temp");
    block("gamemoney.sav.new");
    CommonProgress::getInstance()->setPlayTime(300);

    // The touch goes straight to the input with no frame around it, so the file can only show what
    // the touch's own pass did.
    engine::director().input().beginTouch({.location = *buy});
    engine::director().input().endTouch({.location = *buy});
    EXPECT_THAT(describeFailedSaves(), testing::EndsWith("/gamemoney.sav.new.temp is in the way: Is a directory"));
    EXPECT_EQ(playTimeIn("configuration.sav.new"), 100);
}

/// An event of the host that is a pass of saves, and how it gets the game to run a handler within it.
struct PassOfSaves {
    const char* name;
    // Must have run the handler and finished the pass when it returns, because the test reads the
    // files right after it.
    void (*runWithin)(drive::DrivenGame& game, std::function<void()> handler);
};

// googletest prints the parameter through this function, and the suite below takes its test names
// from that text.
void PrintTo(const PassOfSaves& event, std::ostream* out) {
    *out << event.name;
}

void onceInAFrame(drive::DrivenGame&, std::function<void()> handler) {
    // The flag lives in the mutable lambda between calls, so the handler runs once however often
    // the schedule fires before it is removed.
    TslMain::getInstance()->schedule("handler", [handler = std::move(handler), isDone = false](float) mutable {
        if (!std::exchange(isDone, true)) handler();
    });
    engine::director().step(Tsl::kStepSeconds);
    TslMain::getInstance()->unschedule("handler");
}

void queuedForTheMainThread(drive::DrivenGame&, std::function<void()> handler) {
    engine::runOnMainThread(std::move(handler));
    engine::runMainThreadQueue();  // as work that comes between frames would be run
}

void inTheDriversDeliveryOfAReply(drive::DrivenGame& game, std::function<void()> handler) {
    // The request carries nothing but a callback, which ignores the reply. All that matters is
    // that it runs while the step delivers replies.
    vell_network::HttpClientAdvance::getInstance()->send(
        {.callback = [handler = std::move(handler)](auto&, const auto&) { handler(); }});
    game.step();
}

void whenATouchBegins(drive::DrivenGame&, std::function<void()> handler) {
    engine::Input& input = engine::director().input();
    input.listen(TslMain::getInstance(), {.touchBegan = [handler = std::move(handler)](const engine::Touch&) {
                     handler();
                     return false;
                 }});
    // The handler runs as the touch begins. Ending the touch afterwards leaves none held down.
    input.beginTouch({.location = {320, 568}});
    input.endTouch({.location = {320, 568}});
}

void whenAKeyIsPressed(drive::DrivenGame&, std::function<void()> handler) {
    engine::Input& input = engine::director().input();
    input.listen(TslMain::getInstance(), {.keyPressed = [handler = std::move(handler)](engine::Key) { handler(); }});
    input.pressKey(engine::Key::Down);
    input.releaseKey(engine::Key::Down);
}

const PassOfSaves kPassesOfSaves[] = {
    {"AFrame", onceInAFrame},
    {"WorkQueuedForTheMainThread", queuedForTheMainThread},
    {"TheDriversDeliveryOfReplies", inTheDriversDeliveryOfAReply},
    {"ATouchsBegin", whenATouchBegins},
    {"AKeyPress", whenAKeyIsPressed},
};

class PassOfSavesTest : public FrameTest, public WithParamInterface<PassOfSaves> {};

// A handler that saves the configuration and then a kind that fails would otherwise write the play time ahead of that
// kind's file, and the next start would weigh the device's files as further on than they are.
TEST_P(PassOfSavesTest, HoldsTheConfigurationBackForAKindThatFailsAfterIt) {
    startOnField();
    // Everything is on disk before the money is blocked, which gives a play time to compare with.
    saveAllClient();
    const std::int64_t onDisk = playTimeIn("configuration.sav.new");
    block("gamemoney.sav.new");
    // Moved far from the value on disk, so that a configuration written too early would show.
    CommonProgress::getInstance()->setPlayTime(onDisk + 1000);
    GameMoneyController::getInstance()->addGameMoney(money::kBones, 1);

    GetParam().runWithin(game(), [] {
        ::save(SaveDataType::Configuration);
        ::save(SaveDataType::GameMoney);
    });
    EXPECT_THAT(describeFailedSaves(), testing::HasSubstr("/gamemoney.sav.new: ")) << "the kind really failed";
    EXPECT_EQ(playTimeIn("configuration.sav.new"), onDisk);
}

INSTANTIATE_TEST_SUITE_P(EachEvent, PassOfSavesTest, testing::ValuesIn(kPassesOfSaves),
                         testing::PrintToStringParamName());

TEST_F(FrameTest, OnlyTheLastRequestedModeIsEnteredAndLeavingOneSaves) {
    startOnField();
    // With the file gone, finding one later proves that leaving the mode wrote it.
    std::filesystem::remove(dirs.writable() / "configuration.sav.new");
    CommonProgress::getInstance()->setPlayTime(playTime() + 1);
    // A weak handle, which tells when the scene is destroyed without keeping it alive.
    const engine::Weak<VLUiScene> field = uiManager().getTopScene();

    setMainStateNext(MainState::Hotel);
    setMainStateNext(MainState::GamePlay);
    // The requests alone change nothing: the old field lives on until the next step carries out
    // the last of them.
    EXPECT_TRUE(field);
    game().step();
    EXPECT_EQ(machine().getMainState(), MainState::GamePlay);
    // The same mode was entered afresh, so its time holds just this one step.
    EXPECT_EQ(machine().getTimeInState(), Tsl::kStepSeconds);
    EXPECT_FALSE(field);
    EXPECT_NE(dirs.readWritable("configuration.sav.new"), "");
}

TEST_F(FrameTest, AModeSurvivesPushesThatGiveNoScene) {
    // While this component reports a critical error, pushing a scene gives none, so entering a
    // mode has to manage without one.
    struct Broken : VLUiEssentialComponent {
        bool isCriticalError() override { return true; }
    };
    start();
    uiManager().setEssentialComponent(std::make_shared<Broken>());
    for (const bool guideSeen : {false, true}) {
        GameConfigProgress::getInstance()->setGuide(guideSeen);
        for (const MainState state : {MainState::GamePlay, MainState::Stroll, MainState::Hotel, MainState::Title}) {
            machine().setMainState(state);
            EXPECT_EQ(machine().getMainState(), state);
        }
    }
}

TEST_F(FrameTest, TapEffectsLeaveNothingBehind) {
    start();
    const engine::Node& layer = *uiManager().getTopEffectLayer();
    const int childrenAtRest = layer.getChildCount();
    play("tap 320 600\n tap 200 300");
    // Each of the two taps adds two nodes to the layer.
    EXPECT_EQ(layer.getChildCount(), childrenAtRest + 4);
    play("wait 2");
    EXPECT_EQ(layer.getChildCount(), childrenAtRest);
}

TEST_F(FrameTest, TheBackKeyActsOnReleaseAndTheQuitPromptSaves) {
    startOnField();
    CommonProgress::getInstance()->setPlayTime(playTime() + 1);
    const std::string savedBefore = dirs.readWritable("configuration.sav.new");
    engine::director().input().pressKey(engine::Key::Back);
    play("wait 0.5\n expect scenes = scene_base");

    engine::director().input().releaseKey(engine::Key::Back);
    // The save is done by the release itself, before another frame runs. The prompt may take some
    // frames more, hence the wait for it below.
    EXPECT_NE(dirs.readWritable("configuration.sav.new"), savedBefore);
    play("until scene_exit_popup\n tap name_ad_image");
    EXPECT_THAT(engine::director().host().openedUrls(), ElementsAre(testing::EndsWith(settings().promotionUrl)));
}

TEST_F(FrameTest, TheQuitPromptShowsItsCouponFeetOnlyWhileCouponsAreOffered) {
    startOnField();
    for (const int offered : {0, 1}) {
        CommonProgress::getInstance()->setShowCouponMenu(offered);
        openQuitPrompt();
        EXPECT_EQ(game().object("name_old_base/name_foot").isVisibleInTree(), offered == 1);
        EXPECT_EQ(game().object("name_ad_base/name_foot").isVisibleInTree(), offered == 1);
        play("key back\n until scene_base");
    }
}

// The prompt's pass of saves may find a save failing or mend one, and the yard below it goes on saving: what it says of
// the player's files is true after that pass, and stays true while it is open.
TEST_F(FrameTest, TheQuitPromptSaysWhetherTheProgressIsSaved) {
    constexpr char kSaved[] = "Your dogs are saved and sound. They will wait right here for you.";
    constexpr char kUnsaved[] = "We could not save your progress on this computer. Some of it may be lost.";
    startOnField();
    const std::filesystem::path inTheWay = dirs.writable() / "gamemoney.sav.new.temp";
    const auto earn = [] { GameMoneyController::getInstance()->addGameMoney(money::kBones, 1); };
    const auto message = [this] { return play("text name_old_base/name_message"); };

    std::filesystem::create_directory(inTheWay);
    earn();
    // The money has changed but was not saved yet, so it is the prompt's own pass that finds the
    // failure.
    ASSERT_FALSE(hasFailedSaves());
    openQuitPrompt();
    EXPECT_EQ(message(), kUnsaved);

    std::filesystem::remove(inTheWay);
    // The save succeeds while the prompt is open, and one step later the text must have changed.
    earn();
    save(SaveDataType::GameMoney);
    game().step();
    EXPECT_EQ(message(), kSaved) << "while it is open";
    play("key back\n until scene_base");

    std::filesystem::create_directory(inTheWay);
    earn();
    save(SaveDataType::GameMoney);
    // Clearing the way does not clear the recorded failure. That takes another save, which here
    // comes from opening the prompt.
    std::filesystem::remove(inTheWay);
    ASSERT_TRUE(hasFailedSaves());
    openQuitPrompt();
    EXPECT_EQ(message(), kSaved);
    play("key back\n until scene_base");

    // The prompt's configuration is written at the end of the key's pass, which finds it failing.
    block("configuration.sav.new");
    CommonProgress::getInstance()->setPlayTime(playTime() + 1);
    ASSERT_FALSE(hasFailedSaves());
    openQuitPrompt();
    EXPECT_EQ(message(), kUnsaved);
}

TEST_F(FrameTest, TheTitleWaitsForTheTermsOnlyWhenAskedTo) {
    start();
    // Set right after the start, before the title has had time to move on by itself.
    findScene<VLUiSceneTitle>()->setTermsPrompt(true);
    play("wait 5");
    EXPECT_EQ(machine().getMainState(), MainState::Title);
    EXPECT_TRUE(CommonProgress::getInstance()->getTermsCheck());
    // That is the title and at most one popup above it.
    EXPECT_LE(uiManager().getSceneCount(), 2) << "the terms are offered once";

    GameConfigProgress::getInstance()->setTerms(true);
    play("wait 3");
    EXPECT_EQ(machine().getMainState(), MainState::GamePlay);
}

TEST_F(FrameTest, OnlyADemandForANewerClientKeepsThePlayerOnTheTitle) {
    // The codes lie at both ends of the range 12501 to 12506 and just outside it, where an error
    // by one would show.
    for (const auto& [code, isUpdateDue] : {std::pair{12500, false}, {12501, true}, {12506, true}, {12507, false}}) {
        SCOPED_TRACE(code);
        ScriptedServer server;
        server.queue(ScriptedServer::sealed(Json::object({{"ResultCode", code}}).toString()));
        // The address has to be in the options before the start, and the server must have its
        // reply queued by then.
        options.serverUrl = server.url();
        start();
        play("wait 5");
        ASSERT_EQ(machine().getMainState(), isUpdateDue ? MainState::Title : MainState::GamePlay);
        if (!isUpdateDue) continue;
        // The back key must not open the quit prompt here, and following the update button leaves
        // the player on the title.
        play("key back\n tap name_update_button\n expect scenes = scene_title");
        EXPECT_THAT(engine::director().host().openedUrls(), ElementsAre(testing::EndsWith(settings().storeUrl)));
    }
}

}  // namespace

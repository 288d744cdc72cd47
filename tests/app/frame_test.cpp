#include "app/tsl.h"
#include "app/tsl_main.h"
#include "core/codecs.h"
#include "core/json.h"
#include "core/settings.h"
#include "engine/director.h"
#include "model/game_money.h"
#include "model/money_ids.h"
#include "progress/common_progress.h"
#include "progress/game_config_progress.h"
#include "save/records.h"
#include "save/save_store.h"
#include "scenes/service/title_scene.h"
#include "support/game_fixture.h"
#include "support/scripted_server.h"

namespace {

using testing::ElementsAre;

class FrameTest : public GameTest {
protected:
    static TslMain& machine() { return *TslMain::getInstance(); }
    static std::int64_t playTime() { return CommonProgress::getInstance()->getPlayTime(); }

    static int stepsRunBy(float frameSeconds) {
        const float before = machine().getTimeInState();
        engine::director().step(frameSeconds);
        return static_cast<int>(std::lround((machine().getTimeInState() - before) / Tsl::kStepSeconds));
    }

    void openQuitPrompt() { play("key back\n until scene_exit_popup"); }
};

TEST_F(FrameTest, FramesOfAnyLengthRunWholeLogicSteps) {
    start();
    EXPECT_EQ(stepsRunBy(0), 0);
    EXPECT_EQ(stepsRunBy(1.0f / 60), 1);
    EXPECT_EQ(stepsRunBy(0.505f), 31);
    EXPECT_EQ(stepsRunBy(0.005f), 0);
    EXPECT_EQ(stepsRunBy(0.008f), 1) << "the remainders add up";
}

TEST_F(FrameTest, ASecondOfPlayTimeTakesSixtyOneSteps) {
    start();
    int steps = static_cast<int>(engine::director().frameCount());
    for (const auto& [seconds, atStep] : {std::pair{1, 62}, {2, 123}}) {
        for (; playTime() < seconds; ++steps) game().step();
        EXPECT_EQ(steps, atStep);
    }
}

// The backup configuration stands in for a configuration that cannot be deciphered, beside the other kinds' current
// copies or their backups, so it waits for either.
TEST_F(FrameTest, TheBackupsOfALogicStepWriteTheirConfigurationOnlyWhileNoKindIsBehind) {
    const auto backedUpPlayTime = [this] {
        Bytes plain;
        xxtea_decrypt(settings().saveKey, toBytes(dirs.readWritable("_configuration.sav.new")), plain);
        return ConfigurationSaveData::loadPlayTimeFromSaveData(Json::parse(asText(plain))["config"]);
    };
    const auto playAndBackUp = [this] {
        CommonProgress::getInstance()->setPlayTime(playTime() + 100);
        GameMoneyController::getInstance()->addGameMoney(money::kBones, 1);
        ::save(SaveDataType::GameMoney);
        SaveStoreState::getInstance()->backUpTypeList = {SaveDataType::Configuration, SaveDataType::GameMoney};
        game().step();
    };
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
        playAndBackUp();
        EXPECT_GT(backedUpPlayTime(), backedUp);
        EXPECT_EQ(describeFailedSaves(), "");
    }
}

TEST_F(FrameTest, OnlyTheLastRequestedModeIsEnteredAndLeavingOneSaves) {
    startOnField();
    std::filesystem::remove(dirs.writable() / "configuration.sav.new");
    CommonProgress::getInstance()->setPlayTime(playTime() + 1);
    const engine::Weak<VLUiScene> field = uiManager().getTopScene();

    setMainStateNext(MainState::Hotel);
    setMainStateNext(MainState::GamePlay);
    EXPECT_TRUE(field);
    game().step();
    EXPECT_EQ(machine().getMainState(), MainState::GamePlay);
    EXPECT_EQ(machine().getTimeInState(), Tsl::kStepSeconds);
    EXPECT_FALSE(field);
    EXPECT_NE(dirs.readWritable("configuration.sav.new"), "");
}

TEST_F(FrameTest, AModeSurvivesPushesThatGiveNoScene) {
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

TEST_F(FrameTest, TheTitleWaitsForTheTermsOnlyWhenAskedTo) {
    start();
    findScene<VLUiSceneTitle>()->setTermsPrompt(true);
    play("wait 5");
    EXPECT_EQ(machine().getMainState(), MainState::Title);
    EXPECT_TRUE(CommonProgress::getInstance()->getTermsCheck());
    EXPECT_LE(uiManager().getSceneCount(), 2) << "the terms are offered once";

    GameConfigProgress::getInstance()->setTerms(true);
    play("wait 3");
    EXPECT_EQ(machine().getMainState(), MainState::GamePlay);
}

TEST_F(FrameTest, OnlyADemandForANewerClientKeepsThePlayerOnTheTitle) {
    for (const auto& [code, isUpdateDue] : {std::pair{12500, false}, {12501, true}, {12506, true}, {12507, false}}) {
        SCOPED_TRACE(code);
        ScriptedServer server;
        server.queue(ScriptedServer::sealed(Json::object({{"ResultCode", code}}).toString()));
        options.serverUrl = server.url();
        start();
        play("wait 5");
        ASSERT_EQ(machine().getMainState(), isUpdateDue ? MainState::Title : MainState::GamePlay);
        if (!isUpdateDue) continue;
        play("key back\n tap name_update_button\n expect scenes = scene_title");
        EXPECT_THAT(engine::director().host().openedUrls(), ElementsAre(testing::EndsWith(settings().storeUrl)));
    }
}

}  // namespace

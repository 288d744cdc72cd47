// The quest popup and the hint that offers its video.

#include "model/game_money.h"
#include "progress/common_progress.h"
#include "progress/quest_progress.h"
#include "save/save_store.h"
#include "scenes/popups/content_info_popup.h"
#include "scenes/popups/quest_popup.h"
#include "support/game_fixture.h"

namespace {

// The starting save has 9 of 15 merges, to which the video adds 5.
constexpr char kSave[] = "quest_nearly_done";
constexpr double kProgress = 9;
constexpr double kProgressAfterVideo = 14;
// openHint() writes this count straight into CommonProgress, so that a single push brings up the
// hint without fifty actions being played first.
constexpr int kActionsBeforeHint = 50;

class QuestPopupTest : public GameTest {
protected:
    void openQuest() { play("tap name_topmenu_quest_icon\n until scene_quest_popup"); }

    void openHint() {
        CommonProgress::getInstance()->setQuestCount(kActionsBeforeHint);
        play("tap name_push_button\n until scene_contentinfo_popup");
    }

    static QuestProgress& quests() { return *QuestProgress::getInstance(); }

    // Starts the quests in memory afresh and loads the Quest save over them, so the gauge comes
    // from what was saved and not from what the test left behind. Later reads of quests() see the
    // loaded state too.
    static double savedProgress() {
        quests().initalize();
        load(SaveDataType::Quest);
        return quests().getCurrentQuest().gauge.value;
    }
};

TEST_F(QuestPopupTest, TheVideoIsPaidAndSavedAfterThePopupHasGone) {
    startOnField(kSave);
    openQuest();
    play("tap name_ad_group/name_button");
    // Popped straight after the tap, so the video's answer, for which the next line waits, finds
    // no popup on the screen.
    uiManager().popSceneOnce();
    play("wait 3.5");
    EXPECT_EQ(savedProgress(), kProgressAfterVideo);
    // Read after savedProgress() has loaded the save, so the mark has to survive loading as well.
    EXPECT_TRUE(quests().getAdView());
}

TEST_F(QuestPopupTest, APressSurvivesTheRedrawOfEveryFrame) {
    startOnField();
    openQuest();
    const engine::Vec2 point = uiManager().getTopScene()->ui("name_button_right").get()->toWorld({});
    const std::string place =
        std::to_string(static_cast<int>(point.x)) + " " + std::to_string(static_cast<int>(point.y));
    // The drag starts and ends on the same point: the finger goes down and comes up again without
    // travelling, while the popup keeps drawing itself.
    play("drag " + place + " " + place);
    EXPECT_TRUE(quests().getQuestActive());
}

TEST_F(QuestPopupTest, AResetWithTooLittlePoopChangesNothing) {
    startOnField("regular", [] {
        quests().setCoolTime();
        quests().setAdCoolTime();
        // 49 has to stay below the price of a reset. With both waits running, the button offers
        // the reset for poop and not the one by video, as in the first row of kCases below.
        GameMoneyController::getInstance()->setCurrentValue(money::kPoop, 49);
    });
    openQuest();
    play("tap name_button_right\n wait 3.5");
    EXPECT_EQ(play("money gamemoney04"), "49");
    // Compared with zero and not with an exact number, because the wait goes on running down
    // during the 3.5 seconds.
    EXPECT_GT(quests().getQuestCoolTime(), 0);
}

TEST_F(QuestPopupTest, TheOfferAppearsWhenTheWaitRunsOut) {
    startOnField();
    quests().setCoolTime(2);
    openQuest();
    EXPECT_EQ(play("text name_button_right/name_text"), "Skip wait");
    // Outlasts the wait of 2 seconds while the popup stays open, so the text has to change without
    // reopening it.
    play("wait 2.5");
    EXPECT_EQ(play("text name_button_right/name_text"), "Accept");
}

TEST_F(QuestPopupTest, TheResetMarksFollowTheWaitsAndStandWhenBothAreOver) {
    struct Case {
        float questWait, videoWait;
        bool byVideo, byPoop;
    };
    // The video mark is expected just where the quest waits and the video does not, as with 100
    // and 0. In the last row nothing waits, and the poop mark still stands.
    constexpr Case kCases[] = {
        {100, 100, false, true},
        {100, 0, true, false},
        {0, 100, false, true},
        {0, 0, false, true},
    };
    startOnField();
    quests().setCoolTime();
    openQuest();
    // One popup serves all four rows, so the marks must follow the waits from frame to frame and
    // not only at opening.
    const VLUiScene& popup = *uiManager().getTopScene();
    for (const Case& test : kCases) {
        SCOPED_TRACE(testing::Message() << "waits " << test.questWait << " and " << test.videoWait);
        quests().setQuestCoolTime(test.questWait);
        quests().setQuestAdCoolTime(test.videoWait);
        game().step(1);
        EXPECT_EQ(popup.ui("name_reset_ad").isVisible(), test.byVideo);
        EXPECT_EQ(popup.ui("name_reset_shit").isVisible(), test.byPoop);
    }
}

TEST_F(QuestPopupTest, TheHintClosesAndItsVideoAdvancesTheQuest) {
    startOnField(kSave);
    openHint();
    play("tap name_button_right\n wait 3.5");
    EXPECT_EQ(play("scenes"), "scene_base");
    EXPECT_EQ(savedProgress(), kProgressAfterVideo);
}

TEST_F(QuestPopupTest, WithoutAnAccountEitherPopupGivesWayToTheMessageOverTheYard) {
    options.offline = true;
    startOnField(kSave);
    // Expects the message to have replaced the popup, the gauge to be still at 9 and the yard to
    // be clear again, from where the second popup can be opened.
    const auto expectMessageAfterTapOn = [this](const std::string& button) {
        play("tap " + button + "\n wait 3.5");
        EXPECT_EQ(play("scenes"), "scene_base scene_common_popup");
        EXPECT_EQ(quests().getCurrentQuest().gauge.value, kProgress);
        play("tap name_button_right\n until scene_base");
    };
    openHint();
    expectMessageAfterTapOn("name_button_right");
    openQuest();
    expectMessageAfterTapOn("name_ad_group/name_button");
}

TEST_F(QuestPopupTest, TheCopyMachineHintLeadsToTheHotel) {
    startOnField("veteran");
    pushScene<VLUiSceneContentInfoPopup>()->setCopyMachineMovePopup(uiManager().getScene("scene_base"));
    play("until scene_contentinfo_popup\n tap name_button_right\n until scene_hotel");
    // The hotel has to stand alone: the yard is replaced by it, not covered.
    EXPECT_EQ(play("scenes"), "scene_hotel");
}

}  // namespace

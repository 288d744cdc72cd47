// The common popup and the video offers: what scripts cannot bring about, such as a scene that goes in mid-video.

#include "model/game_money.h"
#include "progress/common_progress.h"
#include "progress/upgrade_progress.h"
#include "save/save_store.h"
#include "scenes/popups/reward_popup.h"
#include "scenes/shared/video_offer.h"
#include "support/game_fixture.h"

namespace {

class OffersTest : public GameTest {
protected:
    void openPopup(const std::function<void(VLUiSceneRewardPopup&)>& setUp) {
        // The popup is set up before another frame runs, so it does not come up without its
        // contents.
        setUp(*pushScene<VLUiSceneRewardPopup>());
        play("until scene_common_popup");
    }

    static CommonProgress& common() { return *CommonProgress::getInstance(); }
};

TEST_F(OffersTest, ThePoopVideoPaysAtItsCloseAndShowsTheReward) {
    startOnField();
    // Fills the video's cooling time, so that the later check for less than 2 seconds proves that
    // the payment started it afresh.
    UpgradeProgress::getInstance()->addDt(UpgradeType::aditem2, kAdItemCoolTimeSeconds);
    openPopup([](auto& popup) { popup.setAd2Popup(nullptr); });

    play("tap name_button_right\n wait 1");
    // One second after the tap the popup has closed but the video is still running, so the balance
    // has to be unchanged at 100. The 4 come with the video's close.
    EXPECT_EQ(play("scenes"), "scene_base");
    EXPECT_EQ(play("money gamemoney04"), "100");

    play("until scene_common_popup");
    EXPECT_EQ(play("text name_reward_text"), "+4");
    EXPECT_EQ(play("money gamemoney04"), "104");
    EXPECT_LT(UpgradeProgress::getInstance()->getDt(UpgradeType::aditem2), 2);
    EXPECT_THAT(play("buttons"), testing::Not(testing::HasSubstr("name_button_left")));
}

TEST_F(OffersTest, AVideoPaysAndSavesWhenTheYardHasGone) {
    startOnField();
    openPopup([](auto& popup) { popup.setAd2Popup(uiManager().getScene("scene_base")); });
    play("tap name_button_right\n wait 1");
    uiManager().popAllScene();
    play("wait 3");

    // The balance in memory is wiped before the load, so 104 can come only from the save that the
    // payment wrote.
    GameMoneyController::getInstance()->setCurrentValue(money::kPoop, 0);
    load(SaveDataType::GameMoney);
    EXPECT_EQ(play("money gamemoney04"), "104");
}

TEST_F(OffersTest, AVideoThatClosesWithoutHavingOpenedPaysNothing) {
    startOnField();
    std::string outcome;
    // Both callbacks append to a string that has to outlive the video. Calling one of them twice,
    // or both, would give a longer text than the single word expected.
    playRewardVideo({.pay = [&] { outcome += "paid"; }, .onUnpaid = [&] { outcome += "unpaid"; }});
    play("wait 1");
    // Withdraws the success one second into the video, so that its close finds the flag off and
    // takes the unpaid path.
    common().setAdsViewSuccess(false);
    play("wait 3");
    EXPECT_EQ(outcome, "unpaid");
}

TEST_F(OffersTest, WithoutAnAccountTheOfflineMessageReplacesEveryOfferButTheFood) {
    options.offline = true;
    startOnField();
    openPopup([](auto& popup) { popup.setAd1Popup(nullptr); });
    play("tap name_button_right\n wait 4");
    EXPECT_EQ(play("scenes"), "scene_base scene_common_popup");
    EXPECT_EQ(findScene<VLUiSceneRewardPopup>()->getType(), CommonType::Text);
    EXPECT_FALSE(common().getAdDoubleBoneActive());
    play("tap name_button_right\n until scene_base");

    // The food offer is the exception: even offline it shows its 20 seconds, and accepting it
    // starts the infinite food.
    openPopup([](auto& popup) { popup.setInfinifyFoodPopup(20); });
    EXPECT_THAT(play("text name_text"), testing::EndsWith("20s"));
    play("tap name_button_right\n wait 4");
    EXPECT_TRUE(common().getInfinityFood());
}

TEST_F(OffersTest, OnlyItsButtonRestartsTheTimerOfTheFoodOffer) {
    constexpr float kCounted = 500;
    startOnField();
    common().setInfiFoodDt(kCounted);
    openPopup([](auto& popup) { popup.setInfinifyFoodPopup(20); });
    // Leaving by the back key must keep the 500 seconds counted so far. The left button below sets
    // them back, and the value is then under 1 instead of exactly 0 because the count goes on with
    // the next frames.
    play("key back\n until scene_base");
    EXPECT_GE(common().getInfiFoodDt(), kCounted);

    openPopup([](auto& popup) { popup.setInfinifyFoodPopup(20); });
    play("tap name_button_left\n until scene_base");
    EXPECT_LT(common().getInfiFoodDt(), 1);
}

TEST_F(OffersTest, TheCopyQuestionIsAnsweredByItsButtonsAlone) {
    startOnField();
    std::vector<bool> answers;
    for (const std::string way : {"tap name_button_left", "key back", "tap name_button_right"}) {
        openPopup([&](auto& popup) { popup.setCopyCancelPopup([&](bool answer) { answers.push_back(answer); }); });
        play(way + "\n until scene_base");
    }
    // Of the three ways out the back key gives no answer, so the list holds just the left button's
    // false and the right button's true.
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

}  // namespace

/*
 * Buys stories in the episode popup, with poop or by a video, and checks that the purchase holds
 * when the popup or its effect ends early. The tests open the popup from the yard, start a
 * purchase, disturb it and then read the story count, the balance and the video's wait. Progress
 * lives in singletons outside the popup, which is why a video can still pay after its scene has
 * been popped.
 */
#include "core/date_time.h"
#include "model/game_money.h"
#include "progress/episode_progress.h"
#include "save/save_store.h"
#include "scenes/play/play_scene.h"
#include "scenes/popups/episode_popup.h"
#include "support/game_fixture.h"

namespace {

class EpisodePopupTest : public GameTest {
protected:
    void open() {
        startOnField("reader");
        play("tap name_right_menu_icon_3\n until scene_episode_popup");
    }

    void spendPoop() {
        play("tap name_button_right\n until scene_common_popup\n tap name_button_right\n until scene_episode_popup");
    }

    static EpisodeProgress& episodes() { return *EpisodeProgress::getInstance(); }

    static bool isVideoCoolingDown() {
        // A time stamp that lies in the future makes `waited` negative, and that counts as cooling
        // down too.
        const std::int64_t waited = vell_util::DateTime().getTotalSeconds() - episodes().getAdCoolTimeSecond();
        return waited <= EpisodeProgress::kAdCoolTimeSeconds;
    }
};

TEST_F(EpisodePopupTest, AStoryPaidWithPoopSurvivesEveryWayOutOfTheEffect) {
    open();
    spendPoop();
    const VLUiSceneEpisode* popup = findScene<VLUiSceneEpisode>();
    EXPECT_TRUE(popup->ui("name_bla_dog_walk_a").isVisible() || popup->ui("name_bla_dog_walk_b").isVisible());
    EXPECT_FALSE(popup->ui("name_bla_dog_left").isVisible() || popup->ui("name_bla_dog_right").isVisible());
    EXPECT_EQ(findScene<VLUiSceneBase>()->ui("name_dog_money3").get()->getShownText(), "510");
    // Tries the back key, the close button and a tap on the effect in turn. Afterwards the popup
    // has to be open still, with just the effect's view hidden.
    play("key back\n tap name_button_close\n tap name_view_tap_button\n wait 0.5");
    EXPECT_EQ(play("scenes"), "scene_base scene_episode_popup");
    EXPECT_FALSE(findScene<VLUiSceneEpisode>()->ui("name_view_parent").isVisible());

    // What the files hold at this moment is all that a killed game comes back to.
    episodes().initalize();
    GameMoneyController::getInstance()->setCurrentValue(money::kPoop, 0);
    load(SaveDataType::Episode);
    load(SaveDataType::GameMoney);
    uiManager().popSceneOnce();
    // With the popup gone, three more seconds give a second payment the time to show up; the count
    // has to stay at one story.
    play("wait 3");

    EXPECT_EQ(episodes().getTotalHaveEpisode(), 1);
    EXPECT_EQ(play("money gamemoney04"), "510");
}

TEST_F(EpisodePopupTest, AVideoPaysAfterThePopupHasGone) {
    open();
    play("tap name_button_left\n wait 1");
    uiManager().popSceneOnce();
    play("wait 3");

    EXPECT_EQ(episodes().getTotalHaveEpisode(), 1);
    EXPECT_TRUE(isVideoCoolingDown());
}

TEST_F(EpisodePopupTest, APopupReopenedDuringTheVideoSellsNothingDuringItsEffect) {
    open();
    play("tap name_button_left");
    uiManager().popSceneOnce();
    const auto* reopened = pushScene<VLUiSceneEpisode>();
    play("wait 3.5");

    EXPECT_TRUE(reopened->getIsShowAd());
    play("until scene_common_popup");
}

TEST_F(EpisodePopupTest, AVideoThatFindsNothingLeftStartsNoWait) {
    open();
    // The video has run for a second when the loop below buys up the stories, until buyEpisode
    // answers 0. The reward then finds none to give.
    play("tap name_button_left\n wait 1");
    while (episodes().buyEpisode() != 0) continue;
    play("wait 5");

    EXPECT_EQ(play("scenes"), "scene_base scene_episode_popup");
    EXPECT_FALSE(isVideoCoolingDown());
    EXPECT_FALSE(findScene<VLUiSceneEpisode>()->getIsShowAd());
}

TEST_F(EpisodePopupTest, AClockThatWentBackRestartsTheWait) {
    open();
    // The last video now lies a day ahead of the clock. The popup has to begin the wait again from
    // now: three hours less the 2.5 seconds played is about 2:59:57, hence the open last digit.
    episodes().setAdCoolTimeSecond(vell_util::DateTime().getTotalSeconds() + 86400);
    play("wait 2.5");

    EXPECT_THAT(play("text name_cooltime"), testing::StartsWith("2:59:5"));
}

TEST_F(EpisodePopupTest, TheTenthTapOnTheDogUncoversTheCoupon) {
    open();
    for (int tap = 1; tap < 10; ++tap) play("tap name_touch_dog");
    EXPECT_THAT(play("buttons"), testing::Not(testing::HasSubstr("name_foot")));

    play("tap name_touch_dog\n tap name_foot\n until scene_coupon_popup");
}

}  // namespace

// The unique dogs' screens: what scripts cannot bring about or see.

#include "model/game_money.h"
#include "progress/gaevolution_progress.h"
#include "progress/rule_hooks.h"
#include "save/save_store.h"
#include "scenes/shared/dog_walker.h"
#include "support/game_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The first of the list. It takes 30 points: 20 for a video, and 10 for five tins or five golden poop.
constexpr char kFlash[] = "unique_dog_type5";
// Each tap script ends in a newline, so that a test can append further commands. This one has no
// wait of its own: a test either waits the video out or leaves the scene while it plays.
constexpr char kTapVideo[] = "tap name_group_1/name_button\n";
constexpr char kTapTins[] = "tap name_group_2/name_button\n wait 0.2\n";
constexpr char kTapPoop[] = "tap name_group_3/name_button\n wait 0.2\n";

class UniqueDogsTest : public GameTest {
protected:
    // State and points are set while the field is being prepared, before the script opens the
    // dog's screen, so the screen is first drawn from them.
    void openFlash(AdoptState state, int points = 0) {
        startOnField("adopter", [=] {
            progress().setAdoptState(kFlash, state);
            progress().setAdoptPoint(kFlash, points);
        });
        play("tap name_menu_2\n tap name_group_1/name_button\n wait 0.5");
    }

    static GaevolutionProgress& progress() { return *GaevolutionProgress::getInstance(); }
};

// From 18 points the tins lead to 28, and the poop's 10 would make 38, but the gauge stops at 30.
// The price is not cut to the 2 points that were missing: the log shows all five golden poop. The
// exact match on one entry also proves that the tins went unlogged.
TEST_F(UniqueDogsTest, TheLastPaymentIsChargedInFullAndOnlyPoopIsLogged) {
    openFlash(AdoptState::Unlocked, 18);
    std::vector<std::string> logs;
    RuleHooks::getInstance()->sendMoneyLog = [&](auto& reason, bool, auto& moneyId, std::int64_t amount) {
        logs.push_back(reason + " " + moneyId + " " + std::to_string(amount));
    };
    play(kTapTins);
    EXPECT_EQ(play("text name_doing_gauge_value"), "28/30");
    play(kTapPoop);
    EXPECT_EQ(play("text name_doing_gauge_value"), "30/30");
    EXPECT_EQ(play("money gamemoney04"), "2");
    EXPECT_THAT(logs, ElementsAre("UDogOpen gamemoney04 5"));
    EXPECT_EQ(uiManager().getScene("scene_base")->ui("name_dog_money4").get()->getShownText(), "495");
}

// The scene is popped one second into the video, so the reward has to arrive with no screen left
// to receive it.
TEST_F(UniqueDogsTest, AVideoPaysAndSavesItsCoolTimeWhenTheSceneHasGone) {
    openFlash(AdoptState::Unlocked);
    play(std::string(kTapVideo) + "wait 1");
    uiManager().popSceneOnce();
    play("wait 3");

    // With the list emptied, the 20 points below can come only from the save.
    progress().getList().clear();
    load(SaveDataType::Gaevolution);
    EXPECT_EQ(progress().getAdoptPoint(kFlash), 20);
    // The cool time counts down, so a lower bound is checked and not an exact value.
    EXPECT_GT(progress().getDt(), 55);

    play("tap name_group_1/name_button\n until scene_gaevolution_doing");
    EXPECT_EQ(play("text name_group_1/name_price"), "Wait");
    // Half a second is left, so the one-second wait below runs it out and the button offers the
    // video again.
    progress().setDt(0.5f);
    EXPECT_EQ(play("wait 1\n text name_group_1/name_price"), "Video");
    // A second video would make 20 + 20 = 40, which is capped at 30.
    EXPECT_EQ(play(std::string(kTapVideo) + "wait 4\n text name_doing_gauge_value"), "30/30");
}

// The wait is as long as for a video that pays, so the 0 points are not merely a reward still on
// its way.
TEST_F(UniqueDogsTest, WithoutAnAccountTheVideoGivesWayToTheOfflineMessage) {
    options.offline = true;
    openFlash(AdoptState::Unlocked);
    EXPECT_EQ(play(std::string(kTapVideo) + "wait 4\n scenes"), "scene_base scene_gaevolution scene_common_popup");
    EXPECT_EQ(progress().getAdoptPoint(kFlash), 0);
}

TEST_F(UniqueDogsTest, ANameAskedOnTheCardShowsOnTheScreenBelow) {
    openFlash(AdoptState::Unlocked, 30);
    play("tap name_button_adopt\n until scene_collection_info_popup\n tap name_button2\n wait 1");
    EXPECT_EQ(play("key back\n until scene_gaevolution_complete\n text name_dog_name"), "Flash");
}

// Of eight tins the first training takes 7. The 1 that is left cannot pay for the next level, so
// the button goes.
TEST_F(UniqueDogsTest, TrainingStopsWhenTheTinsRunShort) {
    openFlash(AdoptState::Adopted);
    GameMoneyController::getInstance()->setCurrentValue(money::kTins, 8);
    play("tap name_group_upgrade/name_button\n wait 0.2");
    EXPECT_EQ(play("text name_group_2/name_level_text"), "Lv.2");
    EXPECT_EQ(play("money gamemoney07"), "1");
    EXPECT_THAT(play("buttons"), Not(HasSubstr("name_group_upgrade")));
}

TEST_F(UniqueDogsTest, ADogThatIsLetOutWalksAndPays) {
    openFlash(AdoptState::Adopted);
    play("tap name_menu_done\n until scene_gaevolution\n key back\n until scene_base");
    const engine::Vec2 start = positionOf(*progress().getEquipDog());
    // Looks once a second and stops at the first change of place. A dog that stays put for 60
    // seconds fails the expectation below.
    for (int second = 0; second < 60 && positionOf(*progress().getEquipDog()) == start; ++second) play("wait 1");
    const engine::Vec2 place = positionOf(*progress().getEquipDog());
    EXPECT_NE(place, start);

    const std::int64_t bones = std::stoll(play("money gamemoney03"));
    // The tap aims at the place read above, with no wait between, since a walking dog would leave
    // it.
    play("tap " + std::to_string(place.x) + " " + std::to_string(place.y));
    EXPECT_EQ(std::stoll(play("money gamemoney03")), bones + 14);
}

}  // namespace

/*
 * Plays the hotel with its guests, its grid of dogs and the copy machine, up to the light on the
 * yard's hotel button. Most steps change the progress singletons directly and then let the scene
 * run for a moment, since it has to notice such changes by itself. Drags are sent as raw touches
 * where a script's drag would be too coarse. Copies are timed by moving their start into the past.
 */
#include "data/hotel_upgrade_loader.h"
#include "engine/director.h"
#include "model/dog_collection.h"
#include "model/dog_manager.h"
#include "model/game_money.h"
#include "model/money_ids.h"
#include "progress/copy_machine_progress.h"
#include "progress/gaevolution_progress.h"
#include "progress/hotel_progress.h"
#include "progress/quest_progress.h"
#include "scenes/hotel/copy_machine_popup.h"
#include "scenes/hotel/copy_status.h"
#include "scenes/hotel/hotel_scene.h"
#include "scenes/play/play_scene.h"
#include "scenes/popups/reward_popup.h"
#include "support/game_fixture.h"

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr engine::Vec2 kOnTheFloor{320, 500};

CopyMachineProgress& machine() {
    return *CopyMachineProgress::getInstance();
}

/// Puts Loaf into the machine, with so many seconds left.
void runCopy(int remainingSeconds) {
    machine().setCopyDog("dog05");
    // The start is moved back by the part of the copy that is already over. With 4 left, a copy
    // that takes 1000 seconds began 996 seconds ago; with -1 it began 1001 seconds ago and is
    // therefore finished.
    const int elapsed = machine().getCopyRequireSecond("dog05") - remainingSeconds;
    machine().setCopyStartTime(vell_util::DateTime().addSeconds(-elapsed));
}

class HotelTest : public GameTest {
protected:
    void enterHotel(const std::function<void()>& adjust = {}) {
        startOnField("hotel_guest", adjust);
        play("tap name_hotel_button\n until scene_hotel");
    }

    void openMachine(int remainingSeconds) {
        enterHotel();
        runCopy(remainingSeconds);
        // The copy was started behind the scene's back, so a little over a second passes before
        // the tap to let the scene take it up.
        play("wait 1.1\n tap name_copy_machine\n until scene_copy_machine_popup");
    }

    static VLUiSceneHotel& hotel() { return *findScene<VLUiSceneHotel>(); }

    static std::shared_ptr<Dog> addGuest(engine::Vec2 place) {
        auto* dogs = DogManager::getInstance();
        const auto dog = dogs->findHotelDog(dogs->addHotelDog("dog05", place));
        // The dog was added to the model alone, so the scene has to be told to draw it before it
        // can be touched.
        hotel().drawDog(dog);
        return dog;
    }

    static engine::Vec2 machinePlace() { return hotel().ui("name_copy_machine").get()->toWorld({}); }

    static void carry(engine::Vec2 from, engine::Vec2 to) {
        // The three phases follow one another without a frame between them, so no dog can walk off
        // during the gesture.
        auto& input = engine::director().input();
        input.beginTouch({.location = from});
        input.moveTouch({.location = to});
        input.endTouch({.location = to});
    }
};

TEST_F(HotelTest, ABookEntryWithoutADogLeavesItsCellHidden) {
    enterHotel();
    // The unknown dog takes the eighth place in the book and dog08 the ninth. The eighth cell has
    // to stay empty; the ninth dog must not move up into it.
    DogCollection::getInstance()->registDog("dog99");
    DogCollection::getInstance()->registDog("dog08");
    play("tap name_select_open_button\n wait 0.2");

    EXPECT_FALSE(hotel().ui("name_select_dog_group_8").isVisible());
    EXPECT_TRUE(hotel().ui("name_select_dog_group_9").isVisible());
}

TEST_F(HotelTest, TheOpenGridCountsADogThatTheMachineHandsBack) {
    enterHotel();
    play("tap name_select_open_button");
    runCopy(600);
    machine().cancelDog();

    EXPECT_EQ(play("wait 0.1\n text name_select_dog_group_5/name_text"), "1");
}

TEST_F(HotelTest, TheLastExtensionRetiresTheButton) {
    enterHotel([] {
        const int lastLevel = HotelUpgradeLoader::getInstance()->getLastHotelUpgradeBundle()->getUpgradeLevel();
        // Runs one time fewer than the last level's number, which leaves a single extension for
        // the tap below to buy.
        for (int level = 1; level < lastLevel; ++level) HotelProgress::getInstance()->upgradeMaxHotelDog();
        GameMoneyController::getInstance()->setCurrentValue(money::kPoop, 1000);
    });
    play("tap name_hotel_extend_button\n until scene_hotel_extend_popup\n tap name_button_right\n until scene_hotel");

    EXPECT_THAT(play("buttons"), Not(HasSubstr("name_hotel_extend_button")));
    EXPECT_TRUE(hotel().ui("name_hotel_extend_button_off").isVisible());
}

TEST_F(HotelTest, ADropCountsWithinReachOfTheMachineOnly) {
    enterHotel();
    addGuest(kOnTheFloor);
    // The reach ends between 139 and 141 points. The first drop falls just short and leaves the
    // dog lying there, so the second drag has to pick it up from that very spot.
    const engine::Vec2 justShort = machinePlace() - engine::Vec2{0, 141};
    carry(kOnTheFloor, justShort);
    EXPECT_FALSE(findScene<VLUiSceneCopyMachinePopup>());

    carry(justShort, machinePlace() - engine::Vec2{0, 139});
    EXPECT_TRUE(findScene<VLUiSceneCopyMachinePopup>());
}

TEST_F(HotelTest, ADogInFrontOfTheMachineCanBeDroppedIntoIt) {
    enterHotel();
    // At 90 points the dog stands within the machine's reach, so the press must take hold of the
    // dog and not count as a tap on the machine.
    const engine::Vec2 inFront = machinePlace() - engine::Vec2{0, 90};
    addGuest(inFront);
    carry(inFront, machinePlace());

    EXPECT_EQ(play("until scene_copy_machine_popup\n text name_gauge_text"), "16m");
}

TEST_F(HotelTest, NoDogIsPickedUpThroughTheOpenGrid) {
    enterHotel();
    const auto dog = addGuest(kOnTheFloor);
    play("tap name_select_open_button\n drag 320 500 200 600");

    EXPECT_EQ(positionOf(*dog), kOnTheFloor);
}

TEST_F(HotelTest, APopupThatOpensDuringADragEndsTheHold) {
    enterHotel();
    const auto dog = addGuest(kOnTheFloor);
    // The end of this touch is never sent. While it is held the dog stays at the edge, at x = 10,
    // so its later run can come only from the popup ending the hold.
    engine::director().input().beginTouch({.location = kOnTheFloor});
    engine::director().input().moveTouch({.location = {10, 500}});
    play("wait 2");
    EXPECT_EQ(dog->getPosX(), 10);

    // Once let go, it runs back from the edge.
    pushTextPopup("News");
    play("wait 2");
    EXPECT_GT(dog->getPosX(), 200);
}

TEST_F(HotelTest, ACopyThatFinishesUnderTheCancelQuestionShowsOneResultAfterIt) {
    // Four seconds are left and seven are waited, so the copy ends while the question is open. The
    // result has to hold back until the question is answered.
    openMachine(4);
    play("tap name_button_copycancel\n until scene_common_popup\n wait 7");
    EXPECT_EQ(play("scenes"), "scene_hotel scene_copy_machine_popup scene_common_popup");

    play("tap name_button_left\n wait 4");
    EXPECT_EQ(play("scenes"), "scene_hotel scene_copy_result_popup");
}

TEST_F(HotelTest, AVideoThatOutlastsThePopupStillBoostsTheCopy) {
    openMachine(900);
    play("tap name_upgrade_group_1/name_button\n wait 0.5");
    uiManager().popSceneOnce(VLUiSceneCopyMachinePopup::kKeycode);
    play("wait 4");

    // About six seconds have passed since 900 were left, so a value below 720 can come only from
    // the video's boost.
    EXPECT_LT(machine().getCopyRemainSecond(), 720);
    EXPECT_EQ(GaevolutionProgress::getInstance()->getUDogOpenCondition("unique_dog_type15"), 1);
}

TEST_F(HotelTest, TheNextCopysVideoCountsDownFromTheLastOne) {
    openMachine(900);
    // 295 of the 300 seconds between videos are over. After 1.1 more about 4 are left, with a
    // second's leeway for rounding, and 6 seconds later the wait has surely ended.
    machine().setLastShowAd(vell_util::DateTime().addSeconds(-295));
    EXPECT_THAT(play("wait 1.1\n text name_upgrade_group_1/name_price"), testing::MatchesRegex("0:0[345]"));
    EXPECT_EQ(play("wait 6\n text name_upgrade_group_1/name_price"), "FREE");
}

TEST_F(HotelTest, ACopyThatTakesNoTimeShowsAFullGauge) {
    enterHotel();
    // A dog without a record takes no time to copy, so the rate cannot be had by dividing by that
    // time and has to be given as full.
    machine().setCopyDog("dog99");
    EXPECT_EQ(copyProgressRate(), 1);

    runCopy(machine().getCopyRequireSecond("dog05") / 4);
    EXPECT_FLOAT_EQ(copyProgressRate(), 0.75f);
}

TEST_F(HotelTest, TheResultNeedsTwoRoomsAndCountsOnceWhenTaken) {
    enterHotel();
    for (int guest = 0; guest < 4; ++guest) addGuest(kOnTheFloor);
    runCopy(-1);
    auto* quests = QuestProgress::getInstance();
    quests->setCurrentQuest({.keycode = "any", .type = QuestType::copyDog, .gauge = {0, 3}});
    quests->setQuestActive(true);
    play("wait 1.1\n tap name_copy_machine\n until scene_copy_result_popup\n tap name_button_right\n wait 0.5");
    // Two more guests do not fit under the saved limit, so the first tap changes nothing. With six
    // rooms 4 + 2 fit exactly, and the quest counts 1 although the button was tapped twice.
    EXPECT_EQ(DogManager::getInstance()->getHotelDogCount(), 4);

    HotelProgress::getInstance()->setMaxHotelDog(6);
    play("tap name_button_right\n until scene_hotel");
    EXPECT_EQ(play("text name_dog_money4"), "6/6");
    EXPECT_EQ(hotel().ui("name_dog_parent").get()->getChildren().size(), 6u);
    EXPECT_EQ(quests->getCurrentQuest().gauge.value, 1);
    EXPECT_EQ(GaevolutionProgress::getInstance()->getUDogOpenCondition("unique_dog_type11"), 1);
}

TEST_F(HotelTest, TheYardsHotelButtonBlinksOnceACopyIsDone) {
    startOnField("hotel_guest");
    runCopy(4);
    const UiRef light = findScene<VLUiSceneBase>()->ui("name_hotel_dark_button");
    const auto countLitHalfSeconds = [&] {
        int lit = 0;
        // Looks twice a second for two seconds; a light that is on for half of the time is seen
        // lit twice.
        for (int look = 0; look < 4; ++look) {
            play("wait 0.5");
            lit += light.isVisible();
        }
        return lit;
    };
    // The first count uses 2 of the copy's 4 seconds, so the light is still off. The 3 seconds
    // after it carry the copy past its end.
    EXPECT_EQ(countLitHalfSeconds(), 0);
    play("wait 3");
    EXPECT_EQ(countLitHalfSeconds(), 2);
}

}  // namespace

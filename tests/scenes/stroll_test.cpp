/*
 * Plays walks in the stroll scene and checks how they move, what they pay and what remains after
 * them, along with the costume shop and the costumes. A walk test opens the menu, sets levels and
 * skills, calls startWalk() and then steers with hold() and release(), where the finger's
 * direction from the screen's centre is the way the pack goes. Levels, waits and balances live in
 * singletons shared with the game, so the tests write them directly, mostly before the walk that
 * is to use them. Prints collect under "FootPrint" during a walk and reach money::kFootPrints when
 * its result is shown.
 */
#include "data/dog_loader.h"
#include "engine/director.h"
#include "model/dog_stroll_manager.h"
#include "nodes/sprite_advance.h"
#include "platform/ads.h"
#include "platform/upltv_bridge.h"
#include "progress/common_progress.h"
#include "progress/upgrade_progress.h"
#include "scenes/main_state.h"
#include "scenes/stroll/costume_shop.h"
#include "scenes/stroll/stroll_reward.h"
#include "support/game_fixture.h"
#include "support/rules_fixture.h"

namespace {

using engine::Vec2;

// Half of a screen of 640 by 1136. Directions are measured from here, so a finger exactly on this
// point moves nothing.
constexpr Vec2 kCenter{320, 568};

class StrollTest : public GameTest {
protected:
    void openMenu(const std::string& save = "regular") {
        startOnField(save);
        play("tap name_stroll_button\n until scene_stroll");
    }

    // Needs the stroll menu to be open. The walk runs in the same scene as the menu, so the script
    // waits for scene_stroll both before and after the start.
    void startWalk() {
        StrollUpgradeProgress::getInstance()->resetDt(StrollUpgradeType::aditem3);
        play("tap name_push_button\n tap name_parent_1/name_start_button\n until scene_stroll");
    }

    /// Leaves the finger down.
    void hold(Vec2 point, int frames) {
        // The touch begins even when frames is 0, which lets a caller place the finger and then
        // step the game under its own condition.
        engine::director().input().beginTouch({.location = point});
        game().step(frames);
    }

    static void release() { engine::director().input().endTouch({.location = kCenter}); }

    /// Leads the pack to a pickup.
    void walkTo(const std::string& name) {
        // Measured anew on each call, because the pickup moves with the ground while the pack
        // stays at the centre. The pickup must exist and must not lie exactly on the centre, where
        // the length would be zero.
        const auto way = [&] { return pickup(name)->getPosition() - kCenter; };
        // Puts the finger 200 from the centre towards the pickup: a way of (300, 400) has length
        // 500 and gives an offset of (120, 160). The direction is not corrected later.
        const Vec2 finger = kCenter + way() * 200 / way().length();
        hold(finger, 0);
        // Ends once the pickup is nearer than 110 on both axes. The 300 frames are a limit, so a
        // missed pickup shows up in the caller's expectations and does not hang the test.
        for (int frame = 0; frame < 300 && std::max(std::abs(way().x), std::abs(way().y)) >= 110; ++frame)
            game().step();
        release();
        game().step();
    }

    static VLUiSceneStroll& stroll() { return *findScene<VLUiSceneStroll>(); }
    // Gives null while no pickup of that name is on the ground; the tests use this to see whether
    // a special dog has come.
    static engine::Node* pickup(const std::string& name) {
        return stroll().ui("name_object_parent").get()->getChildByName(name);
    }
    static Vec2 groundPlace(int piece = 1) {
        return stroll().ui("name_background_" + std::to_string(piece)).get()->getPosition();
    }
    // Drops the first two characters of the shown time and reads the rest as a number. A leading
    // zero does no harm: "06" gives 6.
    static int secondsLeft() { return std::stoi(stroll().ui("name_remain_time").get()->getShownText().substr(2)); }
    static std::int64_t balance(const std::string& id) {
        return GameMoneyController::getInstance()->getCurrentValue(id);
    }
    static void setUpgrade(StrollUpgradeType type, int level) {
        StrollUpgradeProgress::getInstance()->setCurrent(type, level);
    }
};

TEST_F(StrollTest, TheGroundMovesAgainstTheFingerAndAlwaysCoversTheScreen) {
    openMenu();
    setUpgrade(StrollUpgradeType::walk_speed, 12);
    equipSkill(DogPassiveSkill::StrollSpeed, 1500);
    startWalk();
    const Vec2 start = groundPlace();

    hold(kCenter, 10);
    EXPECT_EQ(groundPlace(), start);

    // 300 and 15 % of it, which is just under 45 in single precision.
    engine::director().input().moveTouch({.location = {320, 600}});
    // Sixty frames are one second, so the ground moves by 300 plus 44, the share of just under 45
    // having lost its fraction. The finger is straight above the centre, which leaves x unchanged.
    game().step(60);
    EXPECT_EQ(groundPlace().x, start.x);
    EXPECT_NEAR(groundPlace().y, start.y - 344, 0.1);

    for (const Vec2 finger : {Vec2{600, 900}, Vec2{20, 200}}) {
        engine::director().input().moveTouch({.location = finger});
        // The way back runs for longer than the way out, so the pack also passes its starting
        // point and tests the ground on the other side.
        game().step(finger.x > kCenter.x ? 360 : 660);
        int covering = 0;
        for (int piece = 1; piece <= 9; ++piece)
            covering += engine::Rect{groundPlace(piece), {938, 1194}}.contains(kCenter);
        // Exactly one of the nine pieces must hold the centre: 0 would be a gap and 2 an overlap.
        EXPECT_EQ(covering, 1);
    }
}

// A print is worth the kind's income plus the one skill's amount, or that and the other skill's share of it.
TEST_F(StrollTest, AFootPrintsBonusIsNotCutTo32BitsAndTheVideoDoublesIt) {
    // With an income of 2^34, a rate of 10000 adds the same again, making 2^35, and the video
    // doubles that to 2^36. A bonus of 5 gives 2^34 + 5, doubled to 2^35 + 10. Neither fits in 32
    // bits.
    const std::tuple<DogPassiveSkill, int, std::int64_t> cases[] = {
        {DogPassiveSkill::FootPrintRate, 10000, 1LL << 36},
        {DogPassiveSkill::FootPrintBonus, 5, (1LL << 35) + 10},
    };
    for (const auto& [skill, value, prints] : cases) {
        SCOPED_TRACE(static_cast<int>(skill));
        // Each case starts the game again, so the prints of the first do not add to those of the
        // second.
        startOnField("dresser");
        // A second start finds post on the server, whose popup would come first.
        CommonProgress::getInstance()->setFirstPostPopupOpen(true);
        play("tap name_stroll_button\n until scene_stroll");
        DogLoader::getInstance()->getDogBundle(1)->setIncomeFoot(1LL << 34);
        equipSkill(skill, value);
        play("tap name_push_button\n tap name_parent_1/name_start_button\n tap name_button_right\n wait 3.5");
        // Long enough for one print and too short for a second, as the expected number is that of
        // a single one.
        hold({500, 568}, 170);
        EXPECT_EQ(balance("FootPrint"), prints);
        release();
    }
}

TEST_F(StrollTest, BoxesComeUpToTheLimit) {
    openMenu("walker");
    // Raises the limit to the two boxes that the loop collects.
    equipSkill(DogPassiveSkill::StrollBoxes, 1);
    startWalk();
    for (int box = 0; box < 2; ++box) {
        ASSERT_TRUE(pickup("Box")->isVisible());
        const Vec2 finger = kCenter + (pickup("Box")->getPosition() - kCenter) / 4;
        // Only places the finger, a quarter of the way towards the box. The loop below steps until
        // the counter changes, or until the time is up, so it cannot run for ever.
        hold(finger, 0);
        while (play("text name_box_value") == std::to_string(box) && secondsLeft() > 0) game().step();
        release();
    }
    EXPECT_EQ(play("text name_box_value"), "2");
    // The box was there at the start of both rounds; after the second the limit is reached and it
    // must stay hidden.
    EXPECT_FALSE(pickup("Box")->isVisible());
}

TEST_F(StrollTest, TheSpecialDogsComeOnceBoughtAndDoTheirPart) {
    openMenu("walker");
    setUpgrade(StrollUpgradeType::electrodog, 3);
    setUpgrade(StrollUpgradeType::pipefiredog, 8);
    startWalk();
    play("wait 6");
    // At this level the dog comes between the sixth and the seventh second: it is absent here and
    // has to be there one second later.
    EXPECT_EQ(pickup("PipeDog"), nullptr);
    play("wait 1");
    walkTo("PipeDog");

    // Without the fever no dog leaves more than one print in a second.
    const std::int64_t before = balance("FootPrint");
    // Adds up one print of every dog in the pack, counting a kind as often as it occurs. With
    // incomes of 1 and 3 the sum is 4, so the fever has to bring more than 12 within the 60
    // frames.
    std::int64_t onePrintEach = 0;
    for (const auto& [key, dog] : DogStrollManager::getInstance()->getDogList()) {
        onePrintEach += DogLoader::getInstance()->getDogBundle(dog->getKeycode())->getIncomeFoot();
    }
    hold({500, 568}, 60);
    release();
    EXPECT_GT(balance("FootPrint") - before, 3 * onePrintEach);

    while (!pickup("ElectroDog") && secondsLeft() > 0) game().step();
    EXPECT_EQ(secondsLeft(), 6);
    walkTo("ElectroDog");
    // The time gained has to cover the walk to the dog as well, since the clock runs on while the
    // pack goes there.
    EXPECT_EQ(secondsLeft(), 10);
    const auto* picture = pickup("ElectroDog")->getChildByName<SpriteAdvance>("ElectroDogA");
    // Compares the texture objects themselves, so the picture must use the very one that the path
    // yields.
    EXPECT_EQ(picture->getTexture(), vell_graphics::getTextureFromPath("dog_special/dog01a.png"));
}

TEST_F(StrollTest, TwoVideoNetworksGrantTheTimeOnce) {
    openMenu();
    startWalk();
    play("until scene_stroll_result_popup 21\n tap name_ad_parent/name_button_right");
    // Answers for the second network while the video started by the tap is still under way. The
    // same answer comes again once the walk goes on, and it must not add time twice.
    OVMobi::getInstance()->runMobiVideoCallback(true);
    play("until scene_stroll");
    OVMobi::getInstance()->runMobiVideoCallback(true);
    game().step();
    EXPECT_EQ(secondsLeft(), 7);

    setMainStateNext(MainState::GamePlay);
    play("wait 1");
    // A third answer after the stroll has been left: it has to find no scene to act on and must
    // not bring one back.
    OVMobi::getInstance()->runMobiVideoCallback(true);
    EXPECT_EQ(findScene<VLUiSceneStroll>(), nullptr);
}

TEST_F(StrollTest, TimeUpClosesTheQuestionAndTheBackKeyDeclinesMoreTime) {
    openMenu();
    startWalk();
    // Walks for five seconds, so that there are prints to be paid out at the end.
    hold({500, 568}, 300);
    release();
    // The back key opens a question, and the time runs out behind it. The list of scenes below
    // shows that the question has gone and only the offer of more time is left.
    play("key back\n until scene_stroll_result_popup 21");
    EXPECT_EQ(play("scenes"), "scene_stroll scene_stroll_result_popup");
    // Nothing is paid while more time can still be had, since the walk may yet go on.
    EXPECT_EQ(balance(money::kFootPrints), 0);

    play("key back\n wait 1");
    EXPECT_EQ(findScene<VLUiSceneStrollReward>()->getType(), ResultType::StrollResult);
    EXPECT_GT(balance(money::kFootPrints), 0);
    // The amount paid must equal what the walk collected: no part is lost and none is paid twice.
    EXPECT_EQ(balance(money::kFootPrints), balance("FootPrint"));
}

TEST_F(StrollTest, BoxesPayNoFootPrintsWithoutADigRecordAndTheChainGoesOn) {
    openMenu();
    DogManager::getInstance()->clearList();
    pushScene<VLUiSceneStrollReward>()->setRewardBoxPopup(&stroll(), 11);
    // One tap more than the eleven boxes, so the chain is followed past its last box and back to
    // the stroll.
    for (int box = 0; box < 12; ++box) play("tap name_reward_parent/name_button");
    play("until scene_stroll");
    EXPECT_EQ(balance(money::kFootPrints), 0);
    // The save starts with 100 poop, so the boxes must still have paid something although no
    // prints came.
    EXPECT_GT(balance(money::kPoop), 100);
}

TEST_F(StrollTest, ThePostsReplyMayOutliveTheStroll) {
    options.replyDelayFrames = 40;
    startOnField("regular");
    // Waits just long enough for the stroll to open, with the reply still held back, so that it
    // arrives after the scene has been left.
    play("tap name_stroll_button\n wait 0.2");
    ASSERT_NE(findScene<VLUiSceneStroll>(), nullptr);
    setMainStateNext(MainState::GamePlay);
    play("wait 4");
    // Only the beginning is compared, because the reply may put a popup over the yard.
    EXPECT_THAT(play("scenes"), testing::StartsWith("scene_base"));
}

TEST_F(StrollTest, ASkillShortensARestThatHasBegun) {
    startOnField("regular");
    CommonProgress::getInstance()->setStrollCoolTime(60);
    equipSkill(DogPassiveSkill::StrollCoolTime, 5000);
    play("tap name_stroll_button\n until scene_stroll");
    // A skill of 5000 halves the 60 seconds to 30, although the rest was set before the skill. Up
    // to one second may pass while the menu opens, hence 29 to 30.
    EXPECT_NEAR(CommonProgress::getInstance()->getStrollCoolTime(), 29.5, 0.5);
}

TEST_F(StrollTest, AVideoThatPaysNothingFreesTheShop) {
    openMenu("dresser");
    play("tap name_menu_3\n tap name_button_left\n wait 1");
    EXPECT_TRUE(findScene<VLUiSceneCostumeShop>()->getIsShowAd());
    // Turns the video's outcome into one without a reward while it is still showing. The back key
    // must then leave the shop, and a draw by video must be possible again.
    CommonProgress::getInstance()->setAdsViewSuccess(false);
    play("wait 3\n key back\n until scene_stroll");
    EXPECT_TRUE(VLUiSceneCostumeShop::isVideoDrawReady());
}

TEST_F(StrollTest, AVideoThatCannotStartDoesNotLockTheShop) {
    openMenu("dresser");
    play("tap name_menu_3\n until scene_costume_shop");
    // Another video is started first, so that none is ready when the shop asks for its own.
    UpltvBridge::showRewardVideo("video");
    ASSERT_FALSE(UpltvBridge::isRewardReady());
    // Runs the button's function directly, so the request is made without a tap having to get
    // through.
    game().object("name_button_left").runCommandFunction();
    EXPECT_FALSE(findScene<VLUiSceneCostumeShop>()->getIsShowAd());
}

TEST_F(StrollTest, AnAutoStrollThatIsNoLongerBoughtHidesItsControlsAndKeepsItsReadiness) {
    openMenu();
    setUpgrade(StrollUpgradeType::walk_relax, 1);
    CommonProgress::getInstance()->setAutoStrollCoolTime(0);
    game().step(1);
    const VLUiObject& button = *stroll().ui("name_auto_stroll_button").get();
    ASSERT_TRUE(button.isVisible());

    setUpgrade(StrollUpgradeType::walk_relax, 0);
    game().step(1);
    EXPECT_FALSE(button.isVisible());
    EXPECT_FALSE(stroll().ui("name_auto_cooltime").isVisible());
    // The hidden button cannot be tapped, so its function is called directly. It still opens the
    // selection, which shows that the finished wait was not lost with the upgrade.
    button.getCommandFunction()({});
    EXPECT_EQ(play("wait 0.1\n scenes"), "scene_stroll scene_stroll_select_popup");
}

TEST_F(StrollTest, ACostumeOfPiecesIsWornOnTheField) {
    openMenu("dresser");
    play("tap name_menu_2\n until scene_stroll_costume");
    // Before a dog is chosen there is no look to turn to.
    game().object("name_dog_parent/name_right_page_button").runCommandFunction();
    EXPECT_FALSE(game().object("name_dog_parent").isVisible());

    GameMoneyController::getInstance()->addGameMoney("costume2_01_piece", 1);
    play("tap name_dog_icon_1/name_button");
    // Two turns of the page lead to the costume that needs two pieces, of which one is there so
    // far.
    for (int page = 0; page < 2; ++page) play("tap name_dog_parent/name_right_page_button");
    EXPECT_EQ(play("text name_text_2"), "Collected: 1/2");
    GameMoneyController::getInstance()->addGameMoney("costume2_01_piece", 1);
    // Choosing the dog again lets the popup take in the second piece before the costume is put on.
    play("tap name_dog_icon_1/name_button\n tap name_equip_button");

    startOnField("");
    // Taken after the game has started again, as the dog's node on the field is named after this
    // id.
    const DogId id = DogManager::getInstance()->getDogList().begin()->second->getUniqueID();
    const engine::Node* dog = game().object("name_dog_parent").getChildByName(std::to_string(id));
    // The costume has to come through the restart: the dog wears the picture from folder 02, which
    // belongs to costume2_01.
    EXPECT_EQ(dog->getChildByName<SpriteAdvance>("ImgA")->getTexture(),
              vell_graphics::getTextureFromPath("costume/02/dog01a.png"));
}

}  // namespace

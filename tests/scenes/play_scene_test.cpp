/*
 * Plays the yard and checks merging, feeding, bone drops, prices, charged skills, the unique dog
 * and the menus. A test starts from a named save, often with its own pack of dogs, then acts by
 * script, by raw touches or by running a button's command, and reads the result from the model and
 * the shown texts. The state lives in singletons, so values are set there and the yard is redrawn
 * or stepped to take them up. Where chance decides, a seed is sought whose draws come out as
 * wanted, which ties those tests to the order in which the rules draw.
 */
#include "core/json.h"
#include "core/random.h"
#include "data/dog_loader.h"
#include "data/mission_loader.h"
#include "data/star_loader.h"
#include "data/unique_dog_loader.h"
#include "data/unique_dog_skill_loader.h"
#include "data/upgrade_loader.h"
#include "engine/director.h"
#include "engine/missing.h"
#include "model/dog_collection.h"
#include "model/game_money.h"
#include "model/money_ids.h"
#include "nodes/spine_advance.h"
#include "progress/common_progress.h"
#include "progress/gaevolution_progress.h"
#include "progress/game_config_progress.h"
#include "progress/mission_progress.h"
#include "progress/rule_hooks.h"
#include "progress/upgrade_progress.h"
#include "scenes/play/play_scene.h"
#include "scenes/play/skill_slot.h"
#include "scenes/shared/skill_effects.h"
#include "support/game_fixture.h"
#include "support/rules_fixture.h"
#include "ui/ui_helper.h"

using engine::Vec2;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Stands for the dog of the top level, whichever that is.
constexpr char kTopDog[] = "top";

class PlaySceneTest : public GameTest {
protected:
    static VLUiSceneBase& yard() { return *findScene<VLUiSceneBase>(); }
    static DogManager& dogs() { return *DogManager::getInstance(); }
    static UpgradeProgress& upgrades() { return *UpgradeProgress::getInstance(); }
    static CommonProgress& common() { return *CommonProgress::getInstance(); }
    static std::int64_t balance(const char* id) { return GameMoneyController::getInstance()->getCurrentValue(id); }

    /// A player with every skill, whose only dogs are these, told to stay. Their ids count from 1.
    void startWithDogs(const std::vector<std::pair<std::string, Vec2>>& pack) {
        startOnField("skilled", [&] {
            dogs().clearList();
            const std::string top = DogLoader::getInstance()->getLastDogBundle()->getKeycode();
            for (const auto& [keycode, place] : pack) dogs().addDog(keycode == kTopDog ? top : keycode, place);
            GameConfigProgress::getInstance()->setStopDog(true);
        });
    }

    /// Equips the unique dog that has the skill, and gives the skill that value.
    static void equip(DogPassiveSkill skill, int value) {
        // Needs a running yard, because it ends by redrawing the unique dog. The value is written
        // into the loaded skill table and so holds for whichever dog has that skill. If several
        // dogs have it, the last one in the table ends up equipped.
        const std::string keycode = "unique_dog_passive_type" + std::to_string(static_cast<int>(skill));
        UniqueDogSkillLoader::getInstance()->getBundle(keycode)->setValue(std::to_string(value));
        for (const auto& [position, dog] : UniqueDogLoader::getInstance()->getBundles()) {
            if (dog->getPassiveSkill() == keycode)
                GaevolutionProgress::getInstance()->setEquipUniqueDog(dog->getKeycode());
        }
        yard().redrawUDog();
    }

    // The three helpers use touch 0 throughout, so a press, its moves and its release form one
    // gesture. No frame runs unless the test asks for one.
    static void press(Vec2 point) { engine::director().input().beginTouch({0, point}); }
    static void moveTo(Vec2 point) { engine::director().input().moveTouch({0, point}); }
    static void release(Vec2 point) { engine::director().input().endTouch({0, point}); }

    static int opacityOfDog(DogId id) {
        return yard().ui("name_dog_parent").get()->getChildByName(std::to_string(id))->getOpacity();
    }
    static bool isShown(const char* name) { return yard().ui(name).isVisible(); }

    /// From now on each money gain that is logged is noted in `gains`, emptied here, as "reason money amount".
    void noteGains() {
        gains.clear();
        RuleHooks::getInstance()->sendMoneyLog = [this](auto& reason, bool isUse, auto& moneyId, std::int64_t amount) {
            if (!isUse) gains.push_back(reason + " " + moneyId + " " + std::to_string(amount));
        };
    }
    /// What `noteGains` expects of a find of poop by the unique dog: a line when there was one.
    static std::vector<std::string> poopFindLog(int amount) {
        // A find of 7 gives "UDogSkill gamemoney04 7", the very text that the hook in noteGains
        // builds. No find gives an empty list, so an unexpected entry fails the comparison as
        // well.
        if (amount == 0) return {};
        return {"UDogSkill gamemoney04 " + std::to_string(amount)};
    }

    /// Two dogs to merge, and a unique dog with the skill that stands clear of them.
    void startMergeWith(DogPassiveSkill skill, int value) {
        startWithDogs({{"dog01", kMergedDog}, {"dog01", kPartnerDog}});
        equipSkill(skill, value);
        // Moves the unique dog 300 points away from the line between the two others, so that the
        // press takes hold of the field dog. The redraw is needed because the position was changed
        // in the model.
        placeDog(*GaevolutionProgress::getInstance()->getEquipDog(), {320, 700});
        yard().redrawUDog();
    }
    /// Drops the first of them on the second, with the draws of that seed.
    static void mergeFrom(int seed) {
        // The seed is set directly before the gesture and no frame runs in between, so the merge's
        // draws are the first ones after it. A game step here would use up draws and break the
        // seed searches below.
        vell_util::seedRandom(seed);
        press(kMergedDog);
        moveTo(kPartnerDog);
        release(kPartnerDog);
    }
    static std::size_t risingAmounts() { return yard().getEffectParent2().get()->getChildCount(); }

    static constexpr Vec2 kMergedDog{100, 400};
    static constexpr Vec2 kPartnerDog{400, 400};
    std::vector<std::string> gains;
};

TEST_F(PlaySceneTest, ADropMergesOnlyTwinsWithinFiftyPointsAndBelowTheTopLevel) {
    startWithDogs({{"dog01", {100, 400}},
                   {"dog01", {400, 400}},
                   {"dog02", {100, 600}},
                   {kTopDog, {300, 700}},
                   {kTopDog, {500, 700}}});
    // Three drops that must not merge: a dog02 lands 40 points from a dog01, which is another
    // kind; two dogs of the top level meet exactly; and a dog01 is let go exactly 50 points from
    // its twin, where the limit is already exceeded.
    play("drag 100 600 400 360\n drag 300 700 500 700\n drag 100 400 400 450");
    EXPECT_EQ(dogs().getDogCount(), 5);
    // Grips the dog left at 450 from above, at 495, clear of its twin at 400, and lets it go at
    // 449. That is 49 points away, so the two become a second dog02.
    play("drag 400 495 400 449");
    EXPECT_EQ(dogs().getDogCount("dog02"), 2);
    EXPECT_EQ(MissionProgress::getInstance()->getValue(MissionType::crossdog), 1);
}

TEST_F(PlaySceneTest, ALongHoldDimsStrangersUntilAPopupEndsIt) {
    startWithDogs({{"dog01", {100, 400}}, {"dog01", {400, 400}}, {"dog02", {100, 600}}});
    press({100, 400});
    play("wait 1.2");
    // Dog 2 is a twin of the held dog and keeps its full opacity; dog 3 is of another kind and
    // fades.
    EXPECT_EQ(opacityOfDog(2), 255);
    EXPECT_EQ(opacityOfDog(3), 75);

    uiManager().pushScene("scene_offline_popup");
    play("until scene_offline_popup");
    // The popup has already ended the hold, so this release must not count as a drop. The drag
    // that follows starts where no dog stands; dog 1 would move with it only if the old hold were
    // still alive.
    release({100, 400});
    play("key back\n until scene_base\n drag 300 600 400 400");
    EXPECT_EQ(opacityOfDog(3), 255);
    EXPECT_EQ(positionOf(*dogs().findDog(1)), (Vec2{100, 400}));
}

// The unique dog has no twin on the field: it never fades, and while it is held every field dog does.
TEST_F(PlaySceneTest, ALongHoldFadesOnlyFieldDogsThatCannotBeTheHeldOnesTwin) {
    struct Case {
        Vec2 held;
        std::vector<int> fieldOpacities;
    };
    const Case cases[] = {
        {{100, 400}, {255, 255, 75}},
        {{320, 800}, {75, 75, 75}},
    };
    startWithDogs({{"dog01", {100, 400}}, {"dog01", {400, 400}}, {"dog02", {100, 600}}});
    equip(DogPassiveSkill::HowlingPoop, 1);
    const auto uniqueOpacity = [] {
        return static_cast<int>(yard().ui("name_dog_parent").get()->getChildByName("UniqueDog")->getOpacity());
    };
    for (const auto& [held, fieldOpacities] : cases) {
        SCOPED_TRACE(testing::Message() << "holding " << held.x << " " << held.y);
        // The unique dog is put back for each case, so that the press finds it at the same point
        // even if it walked during the last one.
        placeDog(*GaevolutionProgress::getInstance()->getEquipDog(), {320, 800});
        yard().redrawUDog();
        press(held);
        play("wait 1.2");
        EXPECT_EQ((std::vector{opacityOfDog(1), opacityOfDog(2), opacityOfDog(3)}), fieldOpacities);
        EXPECT_EQ(uniqueOpacity(), 255);
        release(held);
        // Gives the scene a frame to end the hold before the next case begins.
        game().step(1);
    }
}

TEST_F(PlaySceneTest, StopFusionFreesAPairOnItsWay) {
    startWithDogs({{"dog01", {60, 300}}, {"dog01", {580, 700}}});
    upgrades().addDt(UpgradeType::relax, 100);
    // The first tap sends the pair off to meet, and 0.7 seconds later the second one stops the
    // fusion in mid-run. Without it the three seconds would be enough for them to merge.
    play("tap name_left_menu_icon_off_5\n wait 0.7\n tap name_left_menu_icon_off_2\n wait 3");
    EXPECT_GT(dogs().findDog(1)->getPosX(), 60);
    ASSERT_EQ(dogs().getDogCount(), 2);
    const std::int64_t before = balance(money::kBones);
    // Two dogs that are still there but wait for each other would earn nothing. A rise in bones
    // shows that they have gone back to their ordinary life.
    play("wait 7");
    EXPECT_GT(balance(money::kBones), before);
}

TEST_F(PlaySceneTest, BuyingStopFusionFreesAPairOnItsWay) {
    startOnField("skilled", [] {
        dogs().clearList();
        dogs().addDog("dog01", {60, 300});
        dogs().addDog("dog01", {580, 700});
        GameConfigProgress::getInstance()->setStopDog(true);
        // Sets the skill to level 0, so that it is bought during the run itself. The purchase has
        // to free the pair just as switching the skill on does.
        upgrades().setCurrent(UpgradeType::stopfusion, 0);
    });
    upgrades().addDt(UpgradeType::relax, 100);
    play("tap name_left_menu_icon_off_5\n wait 0.7\n tap name_menu_1");
    ASSERT_GT(dogs().findDog(1)->getPosX(), 60) << "the pair has set off";
    // Runs the button's command directly, so the row need not be scrolled to where a tap could
    // reach it.
    yard().ui("name_upgrade_group_14/name_button").get()->runCommandFunction();
    ASSERT_EQ(upgrades().getLevel(UpgradeType::stopfusion), 1);
    play("tap name_menu_1_close\n wait 3");
    ASSERT_EQ(dogs().getDogCount(), 2);
    const std::int64_t before = balance(money::kBones);
    play("wait 7");
    EXPECT_GT(balance(money::kBones), before);
}

TEST_F(PlaySceneTest, MergingAPairedDogByHandFreesItsPartner) {
    startWithDogs({{"dog01", {100, 400}}, {"dog01", {400, 400}}, {"dog01", {100, 600}}, {"dog01", {400, 600}}});
    play("tap name_left_menu_icon_off_5");
    // Holding the first dog keeps its pair from meeting while the others have three seconds to set
    // off.
    press({100, 400});
    play("wait 3");
    moveTo({100, 600});
    release({100, 600});
    // Four dog01 became two and one dog02. The two that are left had partners in the merge, so
    // unless they are freed to find each other, the second dog02 never appears.
    ASSERT_EQ(dogs().getDogCount("dog01"), 2);
    play("wait 2");
    EXPECT_EQ(dogs().getDogCount("dog02"), 2);
}

TEST_F(PlaySceneTest, TheFeederNeverOpensTheGuideAndKeepsTryingAtAFullYard) {
    startWithDogs({{"dog01", {100, 400}}});
    // At level 0 the yard holds five dogs, so the feeder fills it up well within the 13 seconds.
    upgrades().setCurrent(UpgradeType::maxdog, 0);
    play("tap name_left_menu_icon_off_4\n wait 13");
    EXPECT_EQ(play("scenes"), "scene_base");
    EXPECT_EQ(play("text name_dog_money1"), "5/5");
    // Food is left over, so it was the full yard that stopped the feeder and not an empty kitchen.
    EXPECT_GT(balance(money::kFood), 0);
    // Each frame's try at a full yard flashes the skill anew.
    const SpineAdvance* glow = yard().ui("name_left_menu_spine_4").get()->getSpineAdvance();
    EXPECT_TRUE(isShown("name_left_menu_spine_4"));
    EXPECT_EQ(glow->getFinalAnimation(1), "touch");
}

TEST_F(PlaySceneTest, AFullYardTurnsFoodAwayAndOnlyTheFirstYardShowsTheMergingGuide) {
    startWithDogs({{"dog02", {100, 400}}, {"dog02", {200, 400}}, {"dog02", {300, 400}}, {"dog02", {400, 400}}});
    upgrades().setCurrent(UpgradeType::maxdog, 0);
    ASSERT_EQ(UpgradeLoader::getInstance()->getValue(UpgradeType::maxdog), 5);
    // Brings the fifth dog and fills the yard. The next tap is the one turned away: it opens the
    // guide and must leave the food as it was.
    play("tap name_push_button");
    const std::int64_t food = balance(money::kFood);
    EXPECT_EQ(play("tap name_push_button\n scenes"), "scene_base scene_guide_popup");
    EXPECT_EQ(balance(money::kFood), food);

    play("until scene_guide_popup\n key back\n until scene_base\n wait 2");
    upgrades().setCurrent(UpgradeType::maxdog, 1);
    // The guide is marked as not yet seen, so its absence at six places is due to the yard's
    // level. The flag still has to be set by the tap, even though no guide was shown.
    GameConfigProgress::getInstance()->setGuideFusion(false);
    ASSERT_EQ(UpgradeLoader::getInstance()->getValue(UpgradeType::maxdog), 6);
    play("tap name_push_button\n wait 2");
    EXPECT_EQ(play("tap name_push_button\n scenes"), "scene_base");
    EXPECT_TRUE(GameConfigProgress::getInstance()->getGuideFusion());
    EXPECT_EQ(dogs().getDogCount(), 6);
}

// A food takes the kind of its dog from the table; a table without that kind sends nobody.
TEST_F(PlaySceneTest, AFoodWhoseDogTheTableLacksBringsNoDog) {
    startWithDogs({{"dog02", {100, 400}}});
    // With their levels at 0 the records remain but none matches the level that the food asks for.
    // The food is spent all the same, and the yard keeps its one dog.
    for (const auto& [keycode, kind] : DogLoader::getInstance()->getDogBundles()) kind->setLevel(0);
    const std::int64_t food = balance(money::kFood);
    play("tap name_push_button\n wait 2");
    EXPECT_EQ(balance(money::kFood), food - 1);
    EXPECT_EQ(play("dogs"), "1:dog02:100:400");
}

TEST_F(PlaySceneTest, ADropPaysTheUniqueDogsBonusAndDoubleBonesEndUnseen) {
    startWithDogs({{"dog01", {100, 400}}});
    // The value counts ten-thousandths, so the bonus is 100.5 times the drop. One bone becomes
    // 101.5 and is cut to 101. Double bones give 202, not 203, which shows that the cut comes
    // before the doubling.
    equip(DogPassiveSkill::BoneDropRate, 1'005'000);
    // Waits in half-second steps until the balance changes and answers the difference. The yard
    // has a single dog, so that is the size of one drop; a yard without drops would keep this loop
    // running for ever.
    const auto nextDrop = [this] {
        const std::int64_t before = balance(money::kBones);
        while (balance(money::kBones) == before) play("wait 0.5");
        return balance(money::kBones) - before;
    };
    EXPECT_EQ(nextDrop(), 101);

    upgrades().resetDt(UpgradeType::aditem1);
    common().setAdDoubleBoneActive(true);
    EXPECT_EQ(nextDrop(), 202);
    // Adds the whole length of the offer at once. The next drop has to be plain again although no
    // screen has dealt with the end of the offer.
    upgrades().addDt(UpgradeType::aditem1, kAdItemCoolTimeSeconds);
    EXPECT_EQ(nextDrop(), 101);
}

TEST_F(PlaySceneTest, ADiscountIsASinglePrecisionShareInSixtyFourBits) {
    startOnField();
    EXPECT_EQ(discountedPrice(15000, DogPassiveSkill::BoneDiscount), 15000);
    equip(DogPassiveSkill::BoneDiscount, 1000);
    // An exact tenth off 15000 would leave 13500. In single precision the share comes out just
    // below 1500 and is cut to 1499, which leaves 13501.
    EXPECT_EQ(discountedPrice(15000, DogPassiveSkill::BoneDiscount), 13501);
    // Single precision holds about seven digits, so at this size the result is accepted within
    // 100,000 of nine tenths.
    EXPECT_NEAR(discountedPrice(1'000'000'000'000, DogPassiveSkill::BoneDiscount), 9e11, 1e5);

    // A price beyond 32 bits is cut the same way in the row and at the counter.
    constexpr std::int64_t kFullPrice = 1'000'000'000'000;
    auto* upgradeTables = UpgradeLoader::getInstance();
    // Changes the cost in the loaded table itself, at the record that stands for the first level,
    // so the row and the purchase both read the new price.
    for (const auto& [keycode, level] : upgradeTables->getUpgradeDataBundles()) {
        if (level.get() == upgradeTables->getUpgradeDataBundle(UpgradeType::maxdog, 1)) level->setCost(kFullPrice);
    }
    GameMoneyController::getInstance()->setCurrentValue(money::kBones, kFullPrice);
    // The price is read before the purchase, since the row moves on to the next level afterwards.
    // It has to equal the sum that was really taken, written in the same format.
    const std::string shown = play("tap name_menu_1\n text name_upgrade_group_3/name_price");
    play("tap name_upgrade_group_3/name_button");
    EXPECT_EQ(UiHelper::changeNumber(balance(money::kBonesSpent)), shown);
    EXPECT_EQ(balance(money::kBonesSpent), discountedPrice(kFullPrice, DogPassiveSkill::BoneDiscount));
    EXPECT_EQ(balance(money::kBones), kFullPrice - balance(money::kBonesSpent));
}

// Each list takes the share of its own skill off each of its two moneys, in the row and at the counter alike.
TEST_F(PlaySceneTest, EachListTakesItsOwnSkillOffEachMoney) {
    /// How a list is opened from the field, and closed again.
    struct Way {
        const char* save;
        const char* enter;
        const char* open;
        const char* close;
    };
    const Way stroll = {"dresser", "tap name_stroll_button\n until scene_stroll",
                        "tap name_menu_1\n until scene_stroll_upgrade", "key back\n until scene_stroll"};
    const Way field = {"regular", "", "tap name_menu_1", "tap name_menu_1_close"};
    struct Case {
        // Refers to one of the two ways above, which therefore have to outlive the table.
        const Way& way;
        const char* row;
        DogPassiveSkill skill;
        const char* moneyId;
    };
    const Case cases[] = {
        {stroll, "name_upgrade_group_3", DogPassiveSkill::FootPrintDiscount, money::kFootPrints},
        {stroll, "name_upgrade_group_7", DogPassiveSkill::StrollPoopDiscount, money::kPoop},
        {field, "name_upgrade_group_8", DogPassiveSkill::PoopDiscount, money::kPoop},
    };
    constexpr std::int64_t kRich = 1'000'000'000;
    for (const auto& [way, row, skill, moneyId] : cases) {
        SCOPED_TRACE(static_cast<int>(skill));
        startOnField(way.save);
        // A second start finds post on the server, whose popup would come first.
        common().setFirstPostPopupOpen(true);
        play(way.enter);
        GameMoneyController::getInstance()->setCurrentValue(moneyId, kRich);
        // Opens the list and reads the price in one go. It is played before the skill is equipped
        // and again after the list has been closed, so that the row is written anew with the
        // discount.
        const std::string price = std::string(way.open) + "\n text " + row + "/name_price";
        std::string fullText = play(price);
        // A shown price such as 12,345 loses its commas, as stoll would otherwise stop after the
        // 12.
        std::erase(fullText, ',');
        const std::int64_t full = std::stoll(fullText);

        equipSkill(skill, 5000);
        const std::int64_t discounted = discountedPrice(full, skill);
        // Makes sure that the skill takes something off; with a price too small for a discount the
        // checks below would prove nothing.
        ASSERT_LT(discounted, full);
        play(way.close);
        EXPECT_EQ(play(price), UiHelper::changeNumber(discounted));
        game().object(std::string(row) + "/name_button").runCommandFunction();
        EXPECT_EQ(balance(moneyId), kRich - discounted);
    }
}

TEST_F(PlaySceneTest, UpgradesCountTowardTheirMoneysTotalAndOnlyPoopIsLogged) {
    startOnField();
    std::vector<std::string> logs;
    RuleHooks::getInstance()->sendMoneyLog = [&](auto& reason, bool isUse, auto& moneyId, std::int64_t amount) {
        if (isUse) logs.push_back(reason + " " + moneyId + " " + std::to_string(amount));
    };
    for (const char* id : {money::kBones, money::kPoop}) GameMoneyController::getInstance()->setCurrentValue(id, 1e9);
    // Gives the price of the level after the current one, with the discount applied. It has to be
    // asked before buying, because the purchase moves the level on.
    const auto nextPrice = [](UpgradeType type, DogPassiveSkill discount) {
        const auto* next = UpgradeLoader::getInstance()->getNextUpgradeDataBundle(type, upgrades().getLevel(type));
        return discountedPrice(next->getCost(), discount);
    };
    const std::int64_t yardPrice = nextPrice(UpgradeType::maxdog, DogPassiveSkill::BoneDiscount);
    const std::int64_t sledPrice = nextPrice(UpgradeType::giftsled, DogPassiveSkill::PoopDiscount);

    play("tap name_menu_1\n tap name_upgrade_group_3/name_button\n wait 0.1");
    yard().ui("name_upgrade_group_8/name_button").get()->runCommandFunction();
    EXPECT_EQ(upgrades().getLevel(UpgradeType::giftsled), 1);
    EXPECT_EQ(balance(money::kBonesSpent), yardPrice);
    EXPECT_EQ(balance(money::kPoopSpent), sledPrice);
    // Both purchases were made, but the log holds a single entry: paying with bones leaves none.
    EXPECT_THAT(logs, testing::ElementsAre("Upgrade gamemoney04 " + std::to_string(sledPrice)));
}

TEST_F(PlaySceneTest, TheUniqueDogIsKeptFiftyPointsInEveryFrameAndStandsWhileHeld) {
    startWithDogs({{"dog01", {49, 500}}});
    equip(DogPassiveSkill::HowlingPoop, 1);
    EquipUniqueDog& dog = *GaevolutionProgress::getInstance()->getEquipDog();
    placeDog(dog, {49, 500});
    game().step(1);
    // At x = 49 the unique dog is one point beyond its margin of 50 and is sent at least 200
    // points inward. The field dog at the same place is still well inside its margin of 10.
    EXPECT_TRUE(dog.getIsFieldOut());
    EXPECT_GE(dog.getMovePosX(), 249);
    EXPECT_FALSE(dogs().findDog(1)->getIsFieldOut()) << "a field dog turns back 10 points from the edge";

    placeDog(dog, {300, 500});
    dog.setIsFieldOut(false);
    dog.setActionTime(0);
    yard().redrawUDog();
    press({300, 500});
    // Puts the held dog beyond the margin behind the scene's back. For 30 frames it must neither
    // turn back nor gather time for its next action; one frame after the release it does turn
    // back.
    placeDog(dog, {20, 500});
    game().step(30);
    EXPECT_FALSE(dog.getIsFieldOut());
    EXPECT_EQ(dog.getActionTime(), 0);
    release({300, 500});
    game().step(1);
    EXPECT_TRUE(dog.getIsFieldOut());
}

TEST_F(PlaySceneTest, TheUniqueDogArrivesWithinHalfAPointAndHowlsWithoutCarryingTimeOver) {
    startWithDogs({});
    equip(DogPassiveSkill::HowlingPoop, 1);
    GameConfigProgress::getInstance()->setStopDog(false);
    EquipUniqueDog& dog = *GaevolutionProgress::getInstance()->getEquipDog();
    placeDog(dog, {300, 500});
    dog.setIsMove(true);
    // The target is 0.4 points away, less than the half point that counts as arrived. One frame
    // has to end the walk and set the dog exactly on the target.
    dog.setMovePosX(300.4);
    dog.setMovePosY(500);
    game().step(1);
    EXPECT_FALSE(dog.getIsMove());
    EXPECT_EQ(positionOf(dog), (Vec2{300.4f, 500}));

    // Five seconds more than needed are on the clock when the dog howls. They have to be dropped,
    // leaving 0, or the next howl would come early.
    dog.setActionTime(UpgradeLoader::getInstance()->getValue(UpgradeType::gaintime) + 5);
    game().step(1);
    EXPECT_TRUE(dog.getIsAction());
    EXPECT_EQ(dog.getActionTime(), 0);
    // The howl is still on after 1.4 seconds and over after 1.6.
    play("wait 1.4");
    EXPECT_TRUE(dog.getIsAction());
    play("wait 0.2");
    EXPECT_FALSE(dog.getIsAction());
}

TEST_F(PlaySceneTest, TheUniqueDogsCaptionComesBackWithTheUpgradesAndMissionsOrWhenTheirListCloses) {
    startOnField();
    GameConfigProgress::getInstance()->setGaevolutionGuide(true);
    // Takes the caption down first, so that it can come back only through what follows: the
    // missions opening, or the unique dogs' scene giving way to another menu. The list behind the
    // second icon must not bring it.
    yard().setMenu2ButtonTextOn(false);
    yard().closeMenu2Text();
    play("tap name_right_menu_icon_2");
    EXPECT_FALSE(isShown("name_menu_text_2_gaevolution"));
    play("tap name_menu_3");
    EXPECT_TRUE(isShown("name_menu_text_2_gaevolution"));

    play("tap name_menu_2\n until scene_gaevolution");
    EXPECT_FALSE(isShown("name_menu_text_2_gaevolution"));
    play("tap name_menu_store\n until scene_base");
    EXPECT_EQ(yard().getMenuState(), VLUiSceneBase::Menu::Store);
    EXPECT_TRUE(isShown("name_menu_text_2_gaevolution"));
}

TEST_F(PlaySceneTest, TheAlbumAndTheStarsLeaveOutWhatTheirPagesHaveNoPlaceFor) {
    startOnField();
    auto* book = DogCollection::getInstance();
    for (const char* keycode : {"dog01", "dog02", "dog_without_record"}) book->registDog(keycode);
    // The dog stays registered but its level has no cell in the album, so form 2 keeps its
    // question mark. The third keycode in the book has no record at all.
    DogLoader::getInstance()->getDogBundle("dog02")->setLevel(999);
    Json stars = Json::array();
    // Nine stars are given, and the ninth is more than the page has places for.
    for (int number = 1; number <= 9; ++number) {
        const std::string digit = std::to_string(number);
        stars.push(Json::object({{"keycode", "star" + digit},
                                 {"number", number},
                                 {"name", "Star " + digit},
                                 {"date", ""},
                                 {"text", ""},
                                 {"icon", "star/star01"}}));
    }
    StarLoader::getInstance()->parseDogData(stars);
    // The count of resources that could not be found is compared at the end, so the leftover
    // entries may not even cause a lookup for a picture or node that does not exist.
    const std::size_t missingBefore = engine::missingResources().size();

    play("tap name_right_menu_icon_5");
    EXPECT_TRUE(isShown("name_collection_form_1/name_dog"));
    EXPECT_TRUE(isShown("name_collection_form_2/name_question"));
    play("tap name_collection_close\n tap name_right_menu_icon_4");
    EXPECT_EQ(play("text name_star_name_8"), "Star 8");
    EXPECT_EQ(engine::missingResources().size(), missingBefore);
}

TEST_F(PlaySceneTest, AMissionKeepsWhatWasEarnedWhileItsMenuStoodOpen) {
    startOnField();
    auto* missions = MissionProgress::getInstance();
    // Earns 3 more than the first level asks for, so one reward is waiting and 3 are to be kept.
    missions->addMissionValue(MissionType::eatfood,
                              MissionLoader::getInstance()->getMaxValue(MissionType::eatfood) + 3);
    EXPECT_EQ(play("wait 1.1\n text name_menu3_reddot_value"), "1");
    play("tap name_menu_3");
    // Four more come in after the rows were drawn. The button has to take the first level's amount
    // off the current value, 3 + 4 = 7, not go back to the one it was drawn with.
    missions->addMissionValue(MissionType::eatfood, 4);
    play("tap name_mission_group_2/name_button");
    EXPECT_EQ(missions->getLevel(MissionType::eatfood), 2);
    EXPECT_EQ(missions->getValue(MissionType::eatfood), 7);
}

TEST_F(PlaySceneTest, EncoreFiresOnceForEachChargeAndNeedsTheHowling) {
    startWithDogs({});
    // Far more than one charge is added, yet it may set off a single howling: the layer is gone
    // after eight seconds and the mission counts 1.
    upgrades().addDt(UpgradeType::fever, 1000);
    play("tap name_left_menu_icon_off_8\n wait 3");
    EXPECT_TRUE(isShown("name_howling_layer"));
    play("wait 5");
    EXPECT_FALSE(isShown("name_howling_layer"));
    EXPECT_EQ(MissionProgress::getInstance()->getValue(MissionType::fever), 1);

    // Without the howling skill the row for its automatic use has to lose its command, so it
    // cannot be bought first.
    upgrades().setCurrent(UpgradeType::fever, 0);
    upgrades().setCurrent(UpgradeType::autofever, 0);
    yard().openUpgrade();
    EXPECT_FALSE(yard().ui("name_upgrade_group_12/name_button").get()->hasCallback());
}

TEST_F(PlaySceneTest, InfiniteFoodIsOfferedOnceAndCostsNothingWhileItLasts) {
    startOnField("skilled");
    // Sets the timer a tenth of a second short of 30 minutes, so that the offer comes up almost at
    // once.
    common().setInfiFoodDt(1799.9f);
    play("until scene_common_popup\n tap name_button_right\n wait 4\n tap name_push_button2");
    EXPECT_EQ(balance(money::kFood), 5);
    // Through these 20 seconds the stock stays full although food was handed out, and the offer
    // does not come back.
    EXPECT_EQ(play("wait 20\n text name_food_count"), "(5/5)");
    EXPECT_EQ(play("text name_dog_money1"), "5/10");
    EXPECT_EQ(play("scenes"), "scene_base");
}

TEST_F(PlaySceneTest, AUniqueDogPaysForPatsAndHastensTheDigSpot) {
    startWithDogs({{"dog01", {100, 400}}});
    // Takes 97 percent off the wait for a dig spot, so that it appears between one and six seconds
    // after the start.
    equip(DogPassiveSkill::DigInterval, 9700);
    auto* uniqueDogs = GaevolutionProgress::getInstance();
    const std::string moneyId = uniqueDogs->getEquipDogSkillMoneyType();
    const std::int64_t before = balance(moneyId.c_str());
    const Vec2 place = positionOf(*uniqueDogs->getEquipDog());
    // A press and a release at one point are a pat. The dog's place is read first, because it
    // walks.
    press(place);
    release(place);
    EXPECT_EQ(balance(moneyId.c_str()), before + uniqueDogs->getEquipDogSkillMoneyReward());

    play("wait 1");
    EXPECT_FALSE(yard().getDigActive());
    EXPECT_THAT(play("wait 5\n buttons"), HasSubstr("name_crater"));
    yard().removeDig();
    EXPECT_THAT(play("buttons"), Not(HasSubstr("name_crater")));
}

TEST_F(PlaySceneTest, AWaitingDigSpotTakesItsCommandAnewInEachFrame) {
    startWithDogs({{"dog01", {100, 400}}});
    equip(DogPassiveSkill::DigInterval, 9700);
    play("wait 6");
    ASSERT_TRUE(yard().getDigActive());
    // Strips the spot of its command. The next frame has to set it again, or the tap below would
    // open nothing.
    yard().ui("name_dog_parent/name_crater").clearTap();
    game().step(1);
    EXPECT_EQ(play("tap name_crater\n scenes"), "scene_base scene_dig_popup");
}

TEST_F(PlaySceneTest, AUniqueDogSendsDogsRunningToFoodTwiceAsFast) {
    startWithDogs({{"dog02", {100, 400}}});
    // Without the skill the run takes more than one second and at most two. At double speed it has
    // to fit into the first.
    play("tap name_push_button\n wait 1");
    EXPECT_EQ(dogs().getDogCount(), 1);
    play("wait 1");
    EXPECT_EQ(dogs().getDogCount(), 2);

    equip(DogPassiveSkill::FastFoodRunner, 1);
    play("tap name_push_button\n wait 1");
    EXPECT_EQ(dogs().getDogCount(), 3);
}

TEST_F(PlaySceneTest, AUniqueDogsPantryKeepsTheKitchenCooking) {
    startOnField();
    EXPECT_EQ(play("wait 20\n text name_food_count"), "(5/5)");
    // The skill adds 15 places to the 5 of the kitchen. The stock was full before, so the sixth
    // portion proves that cooking has started again.
    equip(DogPassiveSkill::FoodStock, 15);
    EXPECT_EQ(play("wait 10\n text name_food_count"), "(6/20)");
}

// Two skills take a share of the wait, the other two whole seconds off it.
TEST_F(PlaySceneTest, AUniqueDogShortensTheWaitOfTheChargedSkills) {
    struct Case {
        UpgradeType type;
        int slot;
        DogPassiveSkill skill;
        int value;
    };
    const Case cases[] = {
        {UpgradeType::giftsled, 6, DogPassiveSkill::GiftInterval, 5000},
        {UpgradeType::fever, 7, DogPassiveSkill::HowlingInterval, 5000},
        {UpgradeType::relax, 5, DogPassiveSkill::AutoFusionInterval, 1},
        {UpgradeType::autofood, 4, DogPassiveSkill::AutoFoodInterval, 1},
    };
    startOnField("skilled");
    for (const auto& [type, number, skill, value] : cases) {
        SCOPED_TRACE(static_cast<int>(skill));
        const SkillSlot slot(yard(), type, number);
        const auto wait = static_cast<float>(UpgradeLoader::getInstance()->getValue(type));
        // Halving a wait covers the half second still to go only if the wait is at least 1: at 1
        // second, 0.5 have passed and 0.5 are needed.
        ASSERT_GE(wait, 1);
        // The elapsed time starts from zero, so that adding the wait less half a second leaves the
        // slot just short of its charge.
        upgrades().resetDt(type);
        upgrades().addDt(type, wait - 0.5f);
        EXPECT_FALSE(slot.isCharged());
        equip(skill, value);
        EXPECT_TRUE(slot.isCharged());
    }
}

TEST_F(PlaySceneTest, EveryFiveMinutesBringFoundMoneyAndTheOfflineReminder) {
    options.offline = true;
    startOnField();
    equip(DogPassiveSkill::FindTins, 3);
    // One frame of 301 seconds makes both events due at once. The reminder covers the yard and has
    // to be closed before the money can be tapped.
    yard().update(301);
    play("until scene_offline_popup\n key back\n until scene_base\n tap name_click_money");
    EXPECT_THAT(balance(money::kTins), testing::AllOf(testing::Ge(1), testing::Le(3)));
    EXPECT_FALSE(isShown("name_click_money"));
}

// Found money is of the kind that the equipped unique dog finds, up to its skill's value.
TEST_F(PlaySceneTest, FoundMoneyIsWhatTheUniqueDogHasANoseFor) {
    const std::pair<DogPassiveSkill, const char*> cases[] = {
        {DogPassiveSkill::FindFootPrints, money::kFootPrints},
        {DogPassiveSkill::FindBones, money::kBones},
    };
    startOnField();
    for (const auto& [skill, moneyId] : cases) {
        SCOPED_TRACE(static_cast<int>(skill));
        equip(skill, 1000);
        yard().update(301);
        game().step(2);
        ASSERT_TRUE(isShown("name_click_money"));
        // Draws the amount ahead from seed 1 and then sets the same seed again, so that the
        // button's command, run without a frame in between, draws the same number.
        vell_util::seedRandom(1);
        const int amount = vell_util::getRandomInt(1, 1000);
        vell_util::seedRandom(1);
        const std::int64_t before = balance(moneyId);
        yard().ui("name_click_money").get()->runCommandFunction();
        EXPECT_EQ(balance(moneyId), before + amount);
    }
}

// A merge draws the roll of a lucky merge, then the howling's, and then the unique dog's find: whether it comes up,
// and then how much it is.
TEST_F(PlaySceneTest, AMergeFindsTheUniqueDogsMoneyAtItsOwnOdds) {
    constexpr int kMost = 1000;
    for (const auto& [skill, moneyId, wins, rolls] : kFusionFinds) {
        // The last draw would win if the roll were of a tenth the size.
        for (const int draw : {wins, wins + 1, wins + rolls / 10}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(skill)) + " drawing " + std::to_string(draw));
            startMergeWith(skill, kMost);
            noteGains();
            // Tries one seed after another, skipping the two draws that the merge makes first,
            // until the third is the wanted roll. The generator then stands right behind that
            // roll, so the next line can read the amount that the merge is going to draw.
            int seed = 0;
            do {
                vell_util::seedRandom(++seed);
                vell_util::getRandomInt(1, 100);
                vell_util::getRandomInt(1, 10000);
            } while (vell_util::getRandomInt(1, rolls) != draw);
            const int amount = draw <= wins ? vell_util::getRandomInt(1, kMost) : 0;
            const std::int64_t before = balance(moneyId);
            // A find sends up one more rising amount than was there before; a miss must add none.
            const std::size_t risingBefore = risingAmounts();

            mergeFrom(seed);
            ASSERT_EQ(dogs().getDogCount(), 1);
            EXPECT_EQ(balance(moneyId), before + amount);
            EXPECT_EQ(risingAmounts(), risingBefore + (amount ? 1 : 0));
            EXPECT_EQ(gains, poopFindLog(std::string_view(moneyId) == money::kPoop ? amount : 0));
        }
    }
}

// The howling's draw, the first after the merge's own, howls when it is at most the skill's value, and the howl is
// counted whether or not the gauge was full.
TEST_F(PlaySceneTest, AMergeHowlsWhenItsDrawIsWithinTheUniqueDogsChance) {
    constexpr int kChance = 10;
    constexpr int kRolls = 10000;
    // The last draw would howl if the roll were of a tenth the size.
    for (const int draw : {kChance, kChance + 1, kChance + kRolls / 10}) {
        SCOPED_TRACE(draw);
        startMergeWith(DogPassiveSkill::FusionHowlingChance, kChance);
        // Empties the gauge, so that a howl can come from the merge alone.
        upgrades().resetDt(UpgradeType::fever);
        int seed = 0;
        // Just one draw, the lucky merge's, comes before the howling's, so one is skipped. With
        // 10,000 outcomes the search may go through many seeds.
        do {
            vell_util::seedRandom(++seed);
            vell_util::getRandomInt(1, 100);
        } while (vell_util::getRandomInt(1, kRolls) != draw);
        const std::int64_t howls = MissionProgress::getInstance()->getValue(MissionType::fever);

        mergeFrom(seed);
        ASSERT_EQ(dogs().getDogCount(), 1);
        EXPECT_EQ(MissionProgress::getInstance()->getValue(MissionType::fever), howls + (draw <= kChance ? 1 : 0));
    }
}

// At the end of a howling, after the draw of the next tune, the unique dog may find poop: when a draw from 1 to 100
// is 5 or less, up to its value.
TEST_F(PlaySceneTest, AHowlingEndsInPoopFiveTimesInAHundred) {
    constexpr int kMost = 1000;
    constexpr int kBackgroundTunes = 7;
    startWithDogs({});
    equip(DogPassiveSkill::HowlingPoop, kMost);
    noteGains();
    // The last draw would pay if the roll were of a tenth the size.
    for (const int draw : {5, 6, 15}) {
        SCOPED_TRACE(draw);
        // A frame of charging arms the tap again.
        game().step(1);
        upgrades().addDt(UpgradeType::fever, 1000);
        // Howls by a tap on the slot and waits until the howling is under way, since the find is
        // drawn at its end.
        play("wait 0.1\n tap name_left_menu_icon_on_7\n wait 3");
        ASSERT_TRUE(isShown("name_howling_layer"));
        int seed = 0;
        do {
            // At the end of the howling the next tune is drawn before the find, so its draw is
            // skipped first. The range has to match the number of tunes, or the draws behind it
            // could differ.
            vell_util::seedRandom(++seed);
            vell_util::getRandomInt(1, kBackgroundTunes);
        } while (vell_util::getRandomInt(1, 100) != draw);
        const int amount = draw <= 5 ? vell_util::getRandomInt(1, kMost) : 0;
        // Forgets what was logged up to here, so that the list shows just the find at the end of
        // the howling.
        gains.clear();
        const std::int64_t before = balance(money::kPoop);
        // Each frame starts from the seed, so the one that ends the howling draws from it.
        for (int frame = 0; frame < 600 && isShown("name_howling_layer"); ++frame) {
            vell_util::seedRandom(seed);
            game().step(1);
        }
        ASSERT_FALSE(isShown("name_howling_layer"));
        EXPECT_EQ(balance(money::kPoop), before + amount);
        EXPECT_EQ(gains, poopFindLog(amount));
    }
}

TEST_F(PlaySceneTest, RepliesThatOutliveTheYardLeaveItAlone) {
    startOnField();
    // Sends off three requests, for the post, the option's red dot and the timed check, and
    // removes the yard before their answers arrive. None of them may open a scene or touch the one
    // that has gone.
    yard().ui("name_topmenu_post_icon").get()->runCommandFunction();
    yard().redrawOptionRedDot();
    yard().update(301);
    uiManager().popAllScene();
    EXPECT_EQ(play("wait 1\n scenes"), "");
}

TEST_F(PlaySceneTest, TheShopListsItsPacksBelowTheKitUntilThatIsBought) {
    startOnField();
    yard().redrawInAppList();
    const std::string firstPrice = yard().ui("name_inapp_form_1/name_price").get()->getString();
    // Rules out an empty text, with which the comparison after the purchase would hold even if
    // neither list had been filled.
    EXPECT_NE(firstPrice, "");
    EXPECT_TRUE(isShown("name_startkit_parent") && !isShown("name_inapp_form2_1"));

    common().setStarterPackageBuy(true);
    yard().redrawInAppList();
    // With the kit bought the packs move to the other set of forms, and the first pack has to show
    // the same price there.
    EXPECT_EQ(yard().ui("name_inapp_form2_1/name_price").get()->getString(), firstPrice);
    EXPECT_FALSE(isShown("name_startkit_parent") || isShown("name_inapp_form_1"));
}

TEST_F(PlaySceneTest, DogsBeyondAMarginComeBackAndTheOthersWander) {
    startOnField("regular");
    // Each dog lies beyond another side of the field, which runs from 10 to 590 across and from
    // 280 to 736 upward: left, right, below and above.
    const Vec2 strays[] = {{5, 500}, {620, 500}, {320, 100}, {320, 900}};
    for (DogId id = 1; id <= 4; ++id) placeDog(*dogs().findDog(id), strays[id - 1]);
    // Dogs told to stay do not wander, so only the rule that brings strays back can move them into
    // the field.
    GameConfigProgress::getInstance()->setStopDog(true);
    play("wait 5");
    for (const auto& [id, dog] : dogs().getDogList()) {
        EXPECT_TRUE((engine::Rect{{10, 280}, {580, 456}}.contains(positionOf(*dog)))) << id;
    }
    // Kept as the picture of a pack at rest; once wandering is allowed, ten seconds have to change
    // it.
    const std::string standing = play("dogs");
    GameConfigProgress::getInstance()->setStopDog(false);
    EXPECT_NE(play("wait 10\n dogs"), standing);
}

}  // namespace

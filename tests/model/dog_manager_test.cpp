/*
 * Checks the rules for the player's dogs: how ids are given out, how dogs move between field and
 * hotel, which levels count, and how two dogs merge. Ids matter throughout, because a test adds
 * dogs by level and then names them by the ids they must have received. The merge tests fix the
 * random generator so that a chosen roll decides the outcome, and they receive the info cards
 * themselves in place of the user interface.
 */
#include "core/random.h"
#include "data/dog_loader.h"
#include "data/upgrade_loader.h"
#include "model/dog_collection.h"
#include "model/dog_manager.h"
#include "progress/copy_machine_progress.h"
#include "progress/game_config_progress.h"
#include "progress/quest_progress.h"
#include "progress/social_achievement_progress.h"
#include "support/rules_fixture.h"

using namespace testing;

namespace {

using DogManagerTest = RulesTest;

TEST_F(DogManagerTest, IdsRunAcrossFieldAndHotelAndComeBackWhenFreed) {
    addDogs({1, 2});
    EXPECT_EQ(dogs().addHotelDog("dog05", {}), 3);
    // Asking for an id does not reserve it. The answer is one past the highest in use, hotel
    // included, so it falls back to 3 once dog 3 is gone.
    EXPECT_EQ(dogs().getNewId(), 4);
    dogs().removeHotelDog(3);
    EXPECT_EQ(dogs().getNewId(), 3);

    EXPECT_EQ(dogs().findDog("2"), dogs().findDog(2));
    // A textual id must match exactly and is not read as a number, so a leading zero finds
    // nothing.
    EXPECT_EQ(dogs().findDog("02"), nullptr);
    EXPECT_EQ(dogs().getFieldDogId("dog02"), 2);
    EXPECT_TRUE(DogCollection::getInstance()->isCollectDog("dog02"));
    // A dog put straight into the hotel does not enter the collection, while one added to the
    // field does.
    EXPECT_FALSE(DogCollection::getInstance()->isCollectDog("dog05"));
}

TEST_F(DogManagerTest, CheckInKeepsIdAndPlaceButEndsThePose) {
    const DogId id = addDogs({1, 4});
    dogs().findDog(id)->setIsAction(true);
    dogs().checkInDog(id);
    // No dog has these ids, so both calls must leave the counts checked below as they are.
    for (const DogId stranger : {0, 99}) {
        dogs().checkInDog(stranger);
        dogs().checkOutDog(stranger);
    }

    ASSERT_EQ(dogs().getHotelDogCount("dog04"), 1);
    EXPECT_EQ(dogs().getDogCount(), 1);
    EXPECT_EQ(dogs().findHotelDog(id)->getPosX(), 300);
    EXPECT_FALSE(dogs().findHotelDog(id)->getIsAction());
    dogs().checkOutDog(id);
    EXPECT_EQ(dogs().getDogCount(), 2);
    EXPECT_EQ(dogs().getHotelDogCount(), 0);
}

TEST_F(DogManagerTest, TopLevelCountsHotelAndCopyMachineAndSkipsUnknownKinds) {
    // A keycode without a known kind adds no level, so the top level stays 0 although a dog is
    // there.
    dogs().addDog("retired", {});
    EXPECT_EQ(dogs().getMaxLevel(), 0);
    addDogs({3});
    dogs().addHotelDog("dog07", {});
    EXPECT_EQ(dogs().getMaxLevel(), 7);
    CopyMachineProgress::getInstance()->setCopyDog("dog12");
    EXPECT_EQ(dogs().getMaxLevel(), 12);
    // The collection knows just the field dog of level 3, not the hotel's 7 or the copy machine's
    // 12.
    EXPECT_EQ(DogCollection::getInstance()->getMaxCollectDogLevel(), 3);
}

TEST_F(DogManagerTest, AutoMergePicksTheOldestPairOfTheLowestLevel) {
    const int top = dogs().getMaxLevelInBundle();
    // Ids follow the order of the list. In the first case level 3 stands at ids 2, 4 and 5, so the
    // oldest two give 2 and 4. In the second the single dog of level 2 has no partner, so level 5
    // is next. Two dogs of the top level cannot merge, and zeros mean that no pair was found.
    const std::pair<std::vector<int>, std::pair<DogId, DogId>> cases[] = {
        {{5, 3, 5, 3, 3}, {2, 4}}, {{2, 5, 5}, {2, 3}}, {{1, top, top}, {0, 0}}, {{1, 2, 3}, {0, 0}}, {{}, {0, 0}}};
    for (const auto& [levels, expected] : cases) {
        dogs().clearList();
        addDogs(levels);
        // Starting from -1 proves that the zeros were written by the call.
        std::pair<DogId, DogId> pair{-1, -1};
        dogs().getAutoFusionDog(pair.first, pair.second);
        EXPECT_EQ(pair, expected) << PrintToString(levels);
    }
}

// The fixture is itself the presenter handed to the merge, and keeps the keycode of each dog for
// which a card was asked.
class FusionTest : public RulesTest, public DogCardPresenter {
protected:
    void createInfoPopup(const DogBundle& dog, bool) override { cards.push_back(dog.getKeycode()); }

    static void setLevelSkipRate(double rate) {
        GameConfigProgress::getInstance()->setCrossGod(true);
        // The rate is written to all rows of this type, so it holds whatever level the upgrade
        // has.
        for (const auto& [keycode, row] : UpgradeLoader::getInstance()->getUpgradeDataBundles()) {
            if (row->Type == UpgradeType::crossgod) row->setValue(rate);
        }
    }

    /// Merges two dogs of level 1 so that the merge's first draw is `roll`.
    bool mergeWithRoll(int roll) {
        const DogId second = addDogs({1, 1});
        int seed = 0;
        // Tries seeds from 1 upwards until one gives the wanted roll as its first draw. Seeding
        // again afterwards puts that draw back for the merge. The dogs are added before the search
        // so that adding them cannot use it up.
        do {
            vell_util::seedRandom(++seed);
        } while (vell_util::getRandomInt(1, 100) != roll);
        vell_util::seedRandom(seed);
        return dogs().fusionDog(this, second - 1, second);
    }

    std::vector<std::string> cards;
};

TEST_F(FusionTest, TwoDogsBecomeOneAtTheirMidpointAndAreCounted) {
    auto* quests = QuestProgress::getInstance();
    quests->setCurrentQuest({"quest", QuestType::mergeToLevel, 2, {.maxValue = 5}});
    quests->setQuestActive(true);
    dogs().addDog("dog01", {100.6f, 200});
    dogs().addDog("dog01", {101, 300});

    // The result tells whether a level was skipped, so a plain merge gives false although it took
    // place.
    EXPECT_FALSE(dogs().fusionDog(this, 1, 2));

    ASSERT_THAT(dogs().getDogList(), ElementsAre(Key(3)));
    EXPECT_EQ(dogs().findDog(3)->getKeycode(), "dog02");
    // The midpoint of 100.6 and 101 is 100.8, which is cut and not rounded.
    EXPECT_EQ(dogs().findDog(3)->getPosX(), 100);
    EXPECT_EQ(dogs().findDog(3)->getPosY(), 250);

    addDogs({1, 1});
    dogs().fusionDog(this, 4, 5);
    dogs().fusionDog(this, 3, 6);
    // The second merge makes another dog02, which gets no card because that kind is already known.
    EXPECT_THAT(cards, ElementsAre("dog02", "dog03"));
    // Two of the three merges made a dog of level 2, the quest's target; the achievement counts
    // all three.
    EXPECT_EQ(quests->getCurrentQuest().gauge.value, 2);
    EXPECT_EQ(SocialAchievementProgress::getInstance()->getAchieveActionCount(SocialAchieve::Fusion), 3);
}

TEST_F(FusionTest, APairThatCannotMergeChangesNothingAndDrawsNothing) {
    addDogs({1, 2, dogs().getMaxLevelInBundle(), dogs().getMaxLevelInBundle()});
    // Comparing this with seed 1 works because the fixture's generator is still at the start of
    // that seed here: adding dogs draws nothing.
    const int firstDraw = vell_util::getRandomInt();
    vell_util::seedRandom(1);
    for (const auto& [first, second] : {std::pair{1, 2}, {3, 4}, {1, 1}, {1, 99}, {0, 0}}) {
        EXPECT_FALSE(dogs().fusionDog(this, first, second));
    }
    EXPECT_THAT(dogs().getDogList(), ElementsAre(Key(1), Key(2), Key(3), Key(4)));
    EXPECT_EQ(vell_util::getRandomInt(), firstDraw);
}

TEST_F(FusionTest, TheSkipChanceIsCutToWholePercentTwice) {
    addDogs({10});
    // As a double, 0.29 times 100 is slightly below 29 and is cut to 28. The skill counts in
    // hundredths of a percent, so 250 adds 2.5: alone it is cut to 2, and with 5 the sum 7.5 is
    // cut to 7. A roll equal to the percentage still skips.
    for (const auto& [rate, skill, percent] : {std::tuple{0.05, 0, 5}, {0.29, 0, 28}, {0.0, 250, 2}, {0.05, 250, 7}}) {
        setLevelSkipRate(rate);
        equipSkill(DogPassiveSkill::LevelSkipChance, skill);
        EXPECT_TRUE(mergeWithRoll(percent)) << percent;
        EXPECT_FALSE(mergeWithRoll(percent + 1)) << percent;
    }
    EXPECT_EQ(dogs().getDogCount("dog03"), 4);
}

TEST_F(FusionTest, NoSkipPastTheBestDogOrWithTheSwitchOff) {
    setLevelSkipRate(1);
    // A skip from two dogs of level 1 leads to level 3, so it is refused while the best dog has
    // level 2 and allowed once a dog of level 3 exists.
    addDogs({2});
    EXPECT_FALSE(mergeWithRoll(1));
    addDogs({3});
    EXPECT_TRUE(mergeWithRoll(1));
    GameConfigProgress::getInstance()->setCrossGod(false);
    EXPECT_FALSE(mergeWithRoll(1));
}

TEST_F(FusionTest, TwinsStandEitherSideOfTheMidpoint) {
    equipSkill(DogPassiveSkill::TwinChance, 10000);
    addDogs({1, 1});
    dogs().fusionDog(nullptr, 1, 2);
    ASSERT_THAT(dogs().getDogList(), ElementsAre(Key(3), Key(4)));
    // The twins stand 15 to either side of the midpoint, 295.
    EXPECT_EQ(dogs().findDog(3)->getPosX(), 310);
    EXPECT_EQ(dogs().findDog(4)->getPosX(), 280);
}

}  // namespace

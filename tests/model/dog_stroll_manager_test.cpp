/*
 * Checks who goes on a stroll, how the walkers enter, where random points fall, and what an
 * automatic stroll pays. The stroll manager takes its dogs from the field when its list is set,
 * and gives them keys of their own. Limits and pay come from upgrade rows, which the tests
 * overwrite before they call the manager.
 */
#include "core/random.h"
#include "data/dog_loader.h"
#include "data/upgrade_loader.h"
#include "model/dog_stroll_manager.h"
#include "progress/upgrade_progress.h"
#include "support/rules_fixture.h"

using namespace testing;

namespace {

class StrollTest : public RulesTest {
protected:
    static DogStrollManager& stroll() { return *DogStrollManager::getInstance(); }

    static void setUpgrade(StrollUpgradeType type, double value) {
        for (const auto& [keycode, row] : StrollUpgradeLoader::getInstance()->getUpgradeDataBundles()) {
            if (row->Type == type) row->setValue(value);
        }
    }

    /// Key and field id of each dog that goes under that limit.
    static std::vector<std::pair<DogId, DogId>> choose(int limit) {
        // The limit has to be in place before the list is set, because that is when the dogs are
        // chosen.
        setUpgrade(StrollUpgradeType::walk_maxdog, limit);
        stroll().setDogList();
        std::vector<std::pair<DogId, DogId>> chosen;
        for (const auto& [key, dog] : stroll().getDogList()) chosen.emplace_back(key, dog->getUniqueID());
        return chosen;
    }
};

TEST_F(StrollTest, TheHighestLevelsGoAndKeepTheirFieldIds) {
    addDogs({5, 7, 6, 4});
    // The dogs with ids 1 to 4 have levels 5, 7, 6 and 4. Under a limit of 3 they are ranked by
    // level, giving ids 2, 3 and 1. When the limit covers them all, as below, they stay in field
    // order.
    EXPECT_THAT(choose(3), ElementsAre(Pair(1, 2), Pair(2, 3), Pair(3, 1)));
    // Keys count from 1 but the jump list from 0, so key 3 belongs to index 2.
    EXPECT_EQ(stroll().getDogJump(3), stroll().getDogJumpList().at(2));
    EXPECT_EQ(dogs().findDog(2)->getPosX(), 300) << "the field dog must not follow its copy";

    EXPECT_THAT(choose(4), ElementsAre(Pair(1, 1), Pair(2, 2), Pair(3, 3), Pair(4, 4)));
    EXPECT_THAT(choose(-1), SizeIs(4)) << "a negative limit is no limit";
    EXPECT_THAT(choose(0), IsEmpty());
    // With nobody on the stroll there is no dog to pick, and x is 9999 instead.
    EXPECT_EQ(stroll().getRandDogPosition().x, 9999);
}

TEST_F(StrollTest, UnknownKindsCannotFillTheLimit) {
    dogs().addDog("retired", {});
    dogs().addDog("retired", {});
    addDogs({2});
    // The unknown dogs hold field ids 1 and 2, so the known one is id 3 under key 1.
    EXPECT_THAT(choose(2), ElementsAre(Pair(1, 3)));
}

TEST_F(StrollTest, TheWalkInDrawsItsNumbersInOrder) {
    addDogs({1});
    choose(1);
    const Dog& dog = *stroll().findDog(1);

    // Replays the draws that the walk-in made from the same seed: target x, target y, offset of
    // the start, side, period, animation time. One draw added, dropped or moved in the manager
    // shifts the values after it and fails this test.
    vell_util::seedRandom(1);
    EXPECT_EQ(dog.getMovePosX(), vell_util::getRandomInt(170, 470));
    EXPECT_EQ(dog.getMovePosY(), vell_util::getRandomInt(418, 718));
    EXPECT_EQ(dog.getPosX(), dog.getMovePosX() - 400);
    EXPECT_EQ(dog.getPosY(), dog.getMovePosY() + vell_util::getRandomInt(-300, 300));
    EXPECT_EQ(dog.getIsViewLeft(), vell_util::getRandomInt(0, 1) == 1);
    EXPECT_EQ(dog.getMovePeriod(), vell_util::getRandomFloat(0, 0.2f));
    EXPECT_EQ(dog.getAnimationTime(), vell_util::getRandomFloat(0, 0.5f));
    EXPECT_TRUE(dog.getIsMove());
}

TEST_F(StrollTest, RingPointsLieInTheRingAndEmptyRingsEnd) {
    for (int i = 0; i < 100; ++i) {
        EXPECT_THAT(stroll().getDistance({320, 568}, stroll().getRandPosition(600, 800)), AllOf(Ge(600), Lt(800)));
    }
    // No radius lies in an empty or negative ring, so the search must give up, with x at 0, and
    // not go on for ever.
    EXPECT_EQ(stroll().getRandPosition(5, 5).x, 0);
    EXPECT_EQ(stroll().getRandPosition(-9, -1).x, 0);
}

TEST_F(StrollTest, AutoStrollPay) {
    stroll().addDog("dog01", {});
    stroll().addDog("dog01", {});
    // The expected pay equals twice the income, for two dogs, divided by 0.07 times the first
    // number, and then cut: 2 / 0.14 gives 14, and 14 / 0.28 gives 50. The third row needs more
    // than 32 bits. Zero or less pays nothing.
    const std::tuple<double, std::int64_t, std::int64_t> cases[] = {
        {2, 1, 14}, {4, 7, 50}, {20, std::int64_t{7} << 30, std::int64_t{10} << 30}, {0, 7, 0}, {-1, 7, 0}};
    for (const auto& [maxsole, income, pay] : cases) {
        setUpgrade(StrollUpgradeType::maxsole, maxsole);
        DogLoader::getInstance()->getDogBundle(1)->setIncomeFoot(income);
        EXPECT_EQ(stroll().getRewardAutoStrollFootPrint(), pay) << maxsole;
    }
    setUpgrade(StrollUpgradeType::maxsole, 2);
    StrollUpgradeProgress::getInstance()->setCurrent(StrollUpgradeType::maxsole, 999);
    EXPECT_EQ(stroll().getRewardAutoStrollFootPrint(), 0) << "a level that the table lacks pays nothing";
}

}  // namespace

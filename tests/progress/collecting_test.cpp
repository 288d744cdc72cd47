/*
 * Plays through how a player gains costumes, episode parts and unique dogs, and checks what the
 * progress objects answer after each step. The state lives in singletons that the tests reach
 * through getInstance or the helpers of RulesTest, so a test first shapes the tables and the
 * player, then acts, then reads back. Money and costume pieces both sit in the wallet, and the
 * costume checks and several unlock rates take their numbers from there. Table rows have to be in
 * place before a progress object is asked about them.
 */
#include "data/costume_loader.h"
#include "data/unique_dog_loader.h"
#include "data/unique_dog_open_loader.h"
#include "data/unique_dog_skill_level_up_loader.h"
#include "model/dog_collection.h"
#include "progress/costume_progress.h"
#include "progress/episode_progress.h"
#include "progress/gaevolution_progress.h"
#include "progress/upgrade_progress.h"
#include "support/rules_fixture.h"

using namespace testing;

namespace {

class CostumeTest : public RulesTest {
protected:
    // The rows are parsed before initalize, so the progress starts from these four costumes. They
    // differ in what decides a draw: "a" has no price, "b" costs money, "c" and "d" cost ten
    // pieces, and "d" sits at level 5.
    CostumeTest() {
        CostumeLoader::getInstance()->parseDogData(Json::parse(R"([
            {"keycode": "a", "type": "plain", "level": 1, "exchange_item": "none"},
            {"keycode": "b", "type": "school", "level": 1, "exchange_item": "gamemoney04", "exchange_item_amount": 5},
            {"keycode": "c", "type": "summer", "level": 1, "exchange_item": "c_piece", "exchange_item_amount": 10},
            {"keycode": "d", "type": "summer", "level": 5, "exchange_item": "d_piece", "exchange_item_amount": 10}])"));
        costumes.initalize();
        // A level 4 dog puts the level 1 rows within reach and leaves "d" at level 5 out of it.
        addDogs({4});
    }

    CostumeProgress& costumes = *CostumeProgress::getInstance();
};

TEST_F(CostumeTest, PiecesOpenACostumeAndMoneyDoesNot) {
    wallet().addGameMoney(money::kPoop, 1000);
    // Nine pieces are one short of the ten that "c" asks for.
    wallet().addGameMoney("c_piece", 9);
    costumes.checkCostumeCollect();
    EXPECT_FALSE(costumes.getIsOpen(CostumeType::school, 1) || costumes.getIsOpen(CostumeType::summer, 1));

    // The tenth piece completes the amount, and the check is run again to turn it into an open
    // costume.
    wallet().addGameMoney("c_piece", 1);
    costumes.checkCostumeCollect();
    EXPECT_TRUE(costumes.getIsOpen(CostumeType::summer, 1));
    costumes.equipCostume(CostumeType::summer, 1);
    EXPECT_EQ(costumes.getEquipCostumeType(1), CostumeType::summer);
    EXPECT_FALSE(costumes.getIsEquip(CostumeType::plain, 1));
}

TEST_F(CostumeTest, OnlyIncompleteCostumesOfReachedLevelsAreDrawn) {
    EXPECT_TRUE(costumes.checkGetCostumePiece());
    // The draw is random, so it is repeated. "c" is the one candidate: "a" and "b" ask for no
    // pieces, and "d" lies above the player's level.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(costumes.getAnyRandCostumePiece()->getKeyCode(), "c");
    // Here the caller gives the level limit, so level 5 is allowed, but the one school row is paid
    // in money and gives no piece to draw.
    EXPECT_EQ(costumes.getRandCostumePiece(CostumeType::school, 5), nullptr);

    // Ten pieces in the wallet are enough to end the draw of "c", although checkCostumeCollect has
    // not run and the costume is not open yet.
    wallet().addGameMoney("c_piece", 10);
    EXPECT_EQ(costumes.getAnyRandCostumePiece(), nullptr);
    EXPECT_FALSE(costumes.checkGetCostumePiece());
    // With the limit raised to 5, "d" still lacks its pieces and is the one left to count and to
    // draw.
    EXPECT_EQ(costumes.getCanRewardCostumeCount(CostumeType::summer, 5), 1);
    EXPECT_EQ(costumes.getRandCostumePiece(CostumeType::summer, 5)->getKeyCode(), "d");
}

using EpisodeTest = RulesTest;

TEST_F(EpisodeTest, ANewPlayerBuysEveryPartUpToTheirLevelAndNoMore) {
    auto* episodes = EpisodeProgress::getInstance();
    // Without a dog there is nothing to buy, and buyEpisode answers 0 instead of a part number.
    EXPECT_FALSE(episodes->checkGetEpisode());
    EXPECT_EQ(episodes->buyEpisode(), 0);

    addDogs({2});
    std::vector<int> bought;
    while (episodes->checkGetEpisode()) bought.push_back(episodes->buyEpisode());
    // An episode has two parts, so a level 2 dog gives access to parts 1 to 4. The order in which
    // they are bought is left open.
    EXPECT_THAT(bought, UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_EQ(episodes->buyEpisode(), 0);
    // Episodes 1 and 2 are complete, so the lowest one with a part left is 3. One of its two parts
    // then makes the rate 50.0, while an untouched episode reads "0" without a decimal.
    EXPECT_EQ(episodes->getMinIndex(), 3);

    EXPECT_EQ(episodes->getEpisodeRateString(3), "0");
    episodes->addEpisode("episode03_1");
    EXPECT_EQ(episodes->getEpisodeRateString(3), "50.0");
}

class UniqueDogTest : public RulesTest {
protected:
    // Sets the count that the dog's unlock rate is measured against, on the loaded row itself. The
    // row is found under the dog's name with "_open" added and must exist, because the result is
    // used unchecked.
    static void require(const std::string& dog, int count) {
        UniqueDogOpenLoader::getInstance()->getBundle(dog + "_open")->setQuestCount(count);
    }

    GaevolutionProgress& progress = *GaevolutionProgress::getInstance();
};

TEST_F(UniqueDogTest, ACounterUnlocksItsDogAndNothingUndoesAnAdoption) {
    const std::string dog = "unique_dog_type27";
    recordSaves();
    require(dog, 10);
    // 7 of 10 gives a rate of 70, still short of unlocking.
    progress.addUDogOpenCondition(UnlockCounter::Howled, 7);
    EXPECT_EQ(progress.getUDogOpenConditionRate(dog), 70);
    EXPECT_FALSE(progress.checkUnlockDog(dog));

    // 7 and 5 make 12 of 10, and the rate goes on to 120 instead of stopping at 100.
    progress.addUDogOpenCondition(UnlockCounter::Howled, 5);
    EXPECT_EQ(progress.getUDogOpenConditionRate(dog), 120);
    EXPECT_TRUE(progress.checkUnlockDog(dog));
    EXPECT_EQ(progress.getUnlockDogCount(), 1);

    progress.setAdoptState(dog, AdoptState::Adopted);
    EXPECT_TRUE(progress.checkUnlockCondition(dog));
    EXPECT_EQ(progress.getTakeDogCount(), 1);
    EXPECT_TRUE(DogCollection::getInstance()->isCollectUDog(dog));
    // The whole test asks for a single save, so the two counter steps before the adoption ask for
    // none.
    EXPECT_THAT(saves, ElementsAre(SaveDataType::DogCollection));
}

TEST_F(UniqueDogTest, SomeDogsAskForWhatThePlayerHas) {
    // The id is captured by value, because the returned action runs later, when earn has already
    // returned.
    const auto earn = [](const char* id) { return [=] { wallet().addGameMoney(id, 1); }; };
    const auto buy = [](int type) { return [=] { UpgradeProgress::getInstance()->runUpgrade(UpgradeType{type}); }; };
    // A unique dog's number, and the one act that should bring its count to 1.
    const std::pair<int, std::function<void()>> cases[] = {
        {1, earn("gamemoney03")},
        {16, earn("gamemoney06")},
        {33, earn("gamemoney07")},
        {34, earn("gamemoney04")},
        {10, buy(10)},
        {17, buy(13)},
        {18, buy(2)},
        {25, buy(11)},
        {32, buy(8)},
        {7, [] { EpisodeProgress::getInstance()->addEpisode("episode01_1"); }},
        {14, [] { StrollUpgradeProgress::getInstance()->runUpgrade(StrollUpgradeType{8}); }},
        {21, [] { CostumeProgress::getInstance()->openCostume(CostumeType::ghost, 22); }},
        {28, [&] { progress.setAdoptState("unique_dog_type2", AdoptState::Adopted); }},
        {30, [] { addDogs({30}); }},
    };
    // The cases share one player, so earlier acts stay in force. Each dog must still be locked
    // right before its own act, which also shows that no act above it counts for this dog.
    for (const auto& [number, achieve] : cases) {
        const std::string dog = "unique_dog_type" + std::to_string(number);
        require(dog, 1);
        EXPECT_FALSE(progress.checkUnlockCondition(dog)) << dog;
        achieve();
        EXPECT_TRUE(progress.checkUnlockCondition(dog)) << dog;
    }
}

TEST_F(UniqueDogTest, TheRateSurvivesOddRowsAndHugeValues) {
    EXPECT_EQ(progress.getUDogOpenConditionRate("nobody"), 0);
    // A required count of 0 would mean a division by zero, and the rate reads 100 instead.
    require("unique_dog_type1", 0);
    EXPECT_EQ(progress.getUDogOpenConditionRate("unique_dog_type1"), 100);
    EXPECT_TRUE(progress.getUnlockConditionList().contains("unique_dog_type1")) << "asking enters the counter";
    require("unique_dog_type1", 3);
    // A full wallet against a count of 3 gives a percentage far beyond an int, and the rate stops
    // at the largest one instead of wrapping.
    wallet().setCurrentToMaxValue(money::kBones);
    EXPECT_EQ(progress.getUDogOpenConditionRate("unique_dog_type1"), std::numeric_limits<int>::max());
}

TEST_F(UniqueDogTest, OnlyAnEquippedDogGivesItsSkills) {
    equipSkill(DogPassiveSkill::StrollTime, 5);
    EXPECT_EQ(progress.checkEquipDogSkill(DogPassiveSkill::StrollTime), 5);
    EXPECT_EQ(progress.checkEquipDogSkill(DogPassiveSkill::BoneDropRate), 0);

    const std::string skill = UniqueDogLoader::getInstance()->getBundle(progress.getEquipUniqueDog())->getBasicSkill();
    // Adding one level to the skill must lead to the row of level 2, and the 77 placed there shows
    // that this row was read.
    UniqueDogSkillLevelUpLoader::getInstance()->getBundle(skill, 2)->setRewardCount(77);
    progress.addSkillLevel(skill, 1);
    EXPECT_EQ(progress.getEquipDogSkillMoneyReward(), 77);
    EXPECT_THAT(progress.getEquipDogSkillMoneyType(), StartsWith("gamemoney"));

    progress.setEquipUniqueDog(GaevolutionProgress::kNoDog);
    EXPECT_EQ(progress.checkEquipDogSkill(DogPassiveSkill::StrollTime), 0);
    EXPECT_EQ(progress.getEquipDogSkillMoneyReward(), 0);
    EXPECT_EQ(progress.getEquipDogSkillMoneyType(), "");
}

TEST_F(UniqueDogTest, TheVideoCoolTimeRunsOnItsSixDigitText) {
    progress.initializeDt();
    int steps = 0;
    for (; progress.getDt() > 0; ++steps) progress.updateCoolTime(1.0f / 60);
    // Six significant digits leave four decimals from 10 upwards, so 59.9833 less a sixtieth is
    // kept as 59.9666, a step of 0.0167 instead of 0.016667. Counted down from 60 this loses six
    // steps: 3594 where exact sixtieths would need 3600.
    EXPECT_EQ(steps, 3594);
}

}  // namespace

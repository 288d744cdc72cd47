/*
 * Checks the parts of the game that count towards a goal or run with the clock, such as quests,
 * cool times, ad draws and achievements. The tests act on the shared progress singletons and read
 * the outcome from them. Where chance decides, a test seeds the generator, takes the number
 * itself, and seeds again, so that the code under test meets the same number. Time moves by
 * explicit calls, never by waiting.
 */
#include "core/random.h"
#include "data/coupon_loader.h"
#include "data/quest_loader.h"
#include "engine/audio.h"
#include "engine/main_thread.h"
#include "platform/google_play_manager.h"
#include "platform/sound_play.h"
#include "progress/common_progress.h"
#include "progress/cool_times.h"
#include "progress/gaevolution_progress.h"
#include "progress/game_config_progress.h"
#include "progress/mission_progress.h"
#include "progress/quest_progress.h"
#include "progress/share_photo_progress.h"
#include "progress/social_achievement_progress.h"
#include "progress/upgrade_progress.h"
#include "support/rules_fixture.h"

using namespace testing;

namespace {

using ProgressTest = RulesTest;

TEST_F(ProgressTest, QuestsAreDrawnByRateAmongThoseOfTheLevel) {
    const std::map<std::string, int> rates = {{"quest01", 10}, {"quest02", 0}, {"quest03", 5}};
    // Three quests stay at level 1 and the others go to level 2, out of reach for a player whose
    // best dog is level 1.
    for (const auto& [keycode, row] : QuestLoader::getInstance()->getQuestDataBundles()) {
        row->setQuestLevel(rates.contains(keycode) ? 1 : 2);
        if (rates.contains(keycode)) row->setRate(rates.at(keycode));
    }
    auto* quests = QuestProgress::getInstance();
    quests->setQuest();
    // Without a dog no quest fits, and the keycode stays empty.
    EXPECT_EQ(quests->getCurrentQuest().keycode, "");

    addDogs({1});
    for (int seed = 0; seed < 100; ++seed) {
        vell_util::seedRandom(seed);
        // 15 is the sum of the rates 10, 0 and 5, so this is the number that setQuest will draw
        // once the seed is set again.
        const int draw = vell_util::getRandomInt(0, 15);
        vell_util::seedRandom(seed);
        // The quest of the round before has to go first, since setQuest leaves a quest that is
        // already there alone. The second setQuest below checks just that.
        quests->giveUpQuest();
        quests->setQuest();
        quests->setQuest();
        // Draws 0 to 10 fall to quest01 and 11 to 15 to quest03. The border value 10 belongs to
        // the first, and a rate of 0 is never drawn.
        EXPECT_EQ(quests->getCurrentQuest().keycode, draw <= 10 ? "quest01" : "quest03") << draw;
    }
}

TEST_F(ProgressTest, AQuestCountsOnlyItsOwnEventsOnceAccepted) {
    auto* quests = QuestProgress::getInstance();
    quests->setCurrentQuest({"quest", QuestType::dig, 1, {.value = 8, .maxValue = 10}});
    // Not accepted yet, so this must not count. Otherwise 8 and 5 would complete the quest before
    // the check below.
    quests->addQuestValue(QuestType::dig, 5);
    quests->setQuestActive(true);
    quests->addQuestValue(QuestType::howl, 5);
    EXPECT_FALSE(quests->checkCurrentQuestComplete());

    // 8 and 5 make 13, but the gauge stops at its maximum of 10.
    quests->addQuestValue(QuestType::dig, 5);
    EXPECT_TRUE(quests->checkCurrentQuestComplete());
    EXPECT_EQ(quests->getCurrentQuest().gauge.value, 10);
}

TEST_F(ProgressTest, MissionsCountPastTheirTargetAndIgnoreUnknownTypes) {
    auto* missions = MissionProgress::getInstance();
    missions->addMissionValue(MissionType::newdog, 7);
    missions->addMissionValue(MissionType::newdog, 7);
    // Type 99 has no mission, and setting it must neither fail nor disturb the others.
    missions->setMission(MissionType{99}, 5, 5);
    EXPECT_EQ(missions->getValue(MissionType::newdog), 14);
    EXPECT_EQ(missions->getTotalCompleteMission(), 8);
}

TEST_F(ProgressTest, CoolTimesEndAtZeroAndVideoItemsStopWhenReady) {
    auto* upgrades = UpgradeProgress::getInstance();
    // Video items count upwards. This one goes from 299.5 to 300.5 in the first second, is then
    // ready, and stays there in the next.
    upgrades->addDt(UpgradeType::aditem1, 299.5f);
    QuestProgress::getInstance()->setQuestCoolTime(0.25f);
    CommonProgress::getInstance()->setStrollCoolTime(10);

    advanceCoolTimes(1);
    // 0.25 less one second leaves -0.75 for one round, and the next round brings it to exactly 0.
    EXPECT_EQ(QuestProgress::getInstance()->getQuestCoolTime(), -0.75f);
    advanceCoolTimes(1);
    EXPECT_EQ(QuestProgress::getInstance()->getQuestCoolTime(), 0);
    EXPECT_EQ(CommonProgress::getInstance()->getStrollCoolTime(), 8);
    EXPECT_EQ(upgrades->getDt(UpgradeType::aditem1), 300.5f);
    // maxdog is no video item, so its time does not run, while aditem4 below gathers both seconds.
    EXPECT_EQ(upgrades->getDt(UpgradeType::maxdog), 0);
    EXPECT_EQ(StrollUpgradeProgress::getInstance()->getDt(StrollUpgradeType::aditem4), 2);
}

TEST_F(ProgressTest, AdNetworksShareTheDrawAndOnlyAPickIsCounted) {
    auto* common = CommonProgress::getInstance();
    common->setAdRateUnityAd(30);
    common->setAdRateAdColony(30);
    common->setAdRateFrontAd(30);
    int picks = 0;
    for (int seed = 0; seed < 300; ++seed) {
        vell_util::seedRandom(seed);
        const int draw = vell_util::getRandomInt(1, 100);
        vell_util::seedRandom(seed);
        // Three shares of 30 cover draws 1 to 90: 30 gives network 0, 31 gives 1 and 90 gives 2.
        // From 91 on no network is picked and the answer is 999.
        EXPECT_EQ(common->getRandAd(), draw <= 90 ? (draw - 1) / 30 : 999);
        picks += draw <= 90;
    }
    // This dog's counter rises with a picked network and not with a 999.
    EXPECT_EQ(GaevolutionProgress::getInstance()->getUDogOpenCondition("unique_dog_type8"), picks);
}

TEST_F(ProgressTest, CouponsAreAskedByCodeAndKeptByKeycode) {
    auto* common = CommonProgress::getInstance();
    const std::string code = CouponLoader::getInstance()->getCouponBundleKey("coupon01")->getCouponCode();
    EXPECT_TRUE(common->isCouponRegisted(code));
    EXPECT_FALSE(common->isCouponUsed(code));
    common->addUsedCoupon("coupon01");
    EXPECT_TRUE(common->isCouponUsed(code));
    // The question takes the code that a player types, so the keycode finds nothing here, although
    // addUsedCoupon takes it.
    EXPECT_FALSE(common->isCouponUsed("coupon01"));
}

TEST_F(ProgressTest, TheMusicSwitchActsAtOnceAndSavesOnlyWhenAsked) {
    recordSaves();
    // The second argument asks for a save. Without it the music starts and nothing is written.
    GameConfigProgress::getInstance()->setSoundBgm(true, false);
    EXPECT_THAT(SoundPlay::getInstance()->getLastPlayedBGM(), ContainsRegex("bgm0[1-7].mp3"));
    EXPECT_THAT(saves, IsEmpty());
    GameConfigProgress::getInstance()->setSoundBgm(false, true);
    EXPECT_FALSE(engine::audio().isMusicPlaying());
    EXPECT_THAT(saves, ElementsAre(SaveDataType::Configuration));
}

TEST_F(ProgressTest, ASharedPhotoCountsUntilMidnight) {
    auto* shares = SharePhotoProgress::getInstance();
    shares->setSharedPhotoData(SharePhotoType::Album, vell_util::DateTime());
    // Moves the clock to the last second of the day on which the photo was shared.
    passSeconds(vell_util::DateTime("2030-1-2T23:59:59") - vell_util::DateTime());
    EXPECT_EQ(shares->getTodaySharedCount(), 1);
    EXPECT_FALSE(shares->isTodayShared(SharePhotoType::Twitter));
    // One second more is midnight, and the count drops although less than 24 hours have passed.
    passSeconds(1);
    EXPECT_EQ(shares->getTodaySharedCount(), 0);
}

TEST_F(ProgressTest, AnAchievementWaitsForItsGoalAndForTheSignIn) {
    auto* achievements = SocialAchievementProgress::getInstance();
    achievements->addAchieveAction(SocialAchieve::Dig, 1000);
    // One short of the goal, so Gift must stay open even after the sign-in.
    achievements->addAchieveAction(SocialAchieve::Gift, 999);
    achievements->checkDig();
    // Dig has reached its goal, but nobody is signed in, so it is not marked yet.
    EXPECT_FALSE(achievements->getAchieveList().at(SocialAchieve::Dig));

    GooglePlayManager::onActivityCreated({});
    GooglePlayManager::BeginUserInitiatedSignIn();
    // Runs what the sign-in left for the main thread, before the achievements are checked again.
    engine::runMainThreadQueue();
    // The digs counted before the sign-in are still there, and a new check is enough to grant the
    // achievement.
    achievements->checkDig();
    achievements->checkGiftShit();
    EXPECT_TRUE(achievements->getAchieveList().at(SocialAchieve::Dig));
    EXPECT_FALSE(achievements->getAchieveList().at(SocialAchieve::Gift));
}

}  // namespace

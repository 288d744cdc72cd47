/*
 * Checks the hotel's extensions and the copy machine that takes a dog out of the hotel and later
 * returns one or two. A copy runs from startCopy through passing time to calculateCopyResult and
 * addDogToHotel, or ends early with cancelDog. The fixture loads tables with round numbers so that
 * times and chances can be worked out by hand, and it can act as the hotel scene itself, noting
 * what it is asked to draw.
 */
#include "data/copy_machine_loader.h"
#include "data/hotel_upgrade_loader.h"
#include "progress/copy_machine_progress.h"
#include "progress/hotel_progress.h"
#include "progress/rule_hooks.h"
#include "support/rules_fixture.h"

using namespace testing;

namespace {

using HotelTest = RulesTest;

TEST_F(HotelTest, ExtensionsWalkTheTableToItsEnd) {
    auto* hotel = HotelProgress::getInstance();
    const auto last = HotelUpgradeLoader::getInstance()->getLastHotelUpgradeBundle();
    // The extensions start at level 0, so it takes as many as the last row's level to reach the
    // end, and the next one is refused.
    for (int level = 0; level < last->getUpgradeLevel(); ++level) ASSERT_TRUE(hotel->upgradeMaxHotelDog());
    EXPECT_FALSE(hotel->upgradeMaxHotelDog());
    EXPECT_EQ(hotel->getMaxHotelDog(), last->getUpgradeValue());

    // A level that no row has must give a plain refusal.
    hotel->setMaxHotelDogLevel(-7);
    EXPECT_FALSE(hotel->checkUpgrade());
}

class CopyMachineTest : public RulesTest, public HotelView {
protected:
    CopyMachineTest() {
        setChances(10000, 0);
        CopyMachineLoader::getInstance()->parseCopyMachineUpgrade(Json::array({
            // Values are ten-thousandths of the copy time: 2000 takes off a fifth, 1000 a tenth.
            // The first copy_tiem level is in force from the start, and an empty next level ends a
            // chain.
            upgradeRow("play_movie_lv1", "", 2000),
            upgradeRow("copy_tiem_lv1", "copy_tiem_lv2", 1000),
            upgradeRow("copy_tiem_lv2", "", 5000),
        }));
        // Comes last, so that the tests see the saves of their own steps.
        recordSaves();
    }

    static Json upgradeRow(const char* keycode, const char* next, int value) {
        return Json::object({{"keycode", keycode},
                             {"next_level", next},
                             {"skill_value", value},
                             {"skill_title", "t"},
                             {"skill_text", "t"},
                             {"icon", "i"},
                             {"require_asset_type", money::kPoop},
                             {"require_asset_count", 30}});
    }

    // Both rates are ten-thousandths, so 10000 is certain and 0 impossible. That makes the random
    // roll predictable. The copy time stays at one hour.
    static void setChances(int success, int fail) {
        Json rows;
        for (const char* dog : {"dog01", "dog04", "dog09"}) {
            rows.push(
                Json::object({{"keycode", dog}, {"copy_time", 3600}, {"success_rate", success}, {"fail_rate", fail}}));
        }
        CopyMachineLoader::getInstance()->parseCopyMachine(rows);
    }

    static CopyMachineProgress& machine() { return *CopyMachineProgress::getInstance(); }
    // The dog has to be in the hotel first, because the machine takes it from there by its id.
    static void startCopy(const std::string& keycode) {
        machine().startCopyDog(dogs().addHotelDog(keycode, {}), keycode);
    }

    void drawDog(const std::shared_ptr<Dog>& dog) override { drawn.push_back("draw " + dog->getKeycode()); }
    void removeDog(DogId id) override { drawn.push_back("remove " + std::to_string(id)); }
    void redrawTopMoney() override {}
    void redrawSelectDogCount(const std::string& keycode) override { drawn.push_back("count " + keycode); }

    std::vector<std::string> drawn;
};

TEST_F(CopyMachineTest, TheDogLeavesTheHotelEvenWithoutTheScene) {
    startCopy("dog09");
    EXPECT_EQ(dogs().getHotelDogCount(), 0);
    // The machine is saved first and the hotel after it, even with no scene to redraw.
    EXPECT_THAT(saves, ElementsAre(SaveDataType::CopyMachine, SaveDataType::Hotel));

    // The machine is busy, so this second dog does not replace the first.
    startCopy("dog04");
    EXPECT_EQ(machine().getCopyDog(), "dog09");
    machine().cancelDog();
    // A repeated cancel must not hand out the dog a second time.
    machine().cancelDog();
    EXPECT_EQ(dogs().getHotelDogCount("dog09"), 1);
    // With no copy running, the remaining time is the largest value rather than 0, which would
    // look finished.
    EXPECT_EQ(machine().getCopyRemainSecond(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(CopyMachineTest, UpgradeVideoAndSkillShortenTheCopy) {
    startCopy("dog09");
    // A tenth off 3600 seconds leaves 3240.
    EXPECT_EQ(machine().getCopyRemainSecond(), 3240);
    machine().showAd();
    passSeconds(20);
    // The video adds a fifth: 3600 less three tenths is 2520, and 20 seconds have passed.
    EXPECT_EQ(machine().getCopyRemainSecond(), 2500);
    equipSkill(DogPassiveSkill::CopyTime, 2000);
    // The reductions are added up, not applied in turn: 1000, 2000 and 2000 make half, so 1800
    // remain.
    EXPECT_EQ(machine().getCopyRequireSecond("dog09"), 1800);
    EXPECT_FALSE(machine().canShowAd());

    machine().cancelDog();
    startCopy("dog09");
    // With the 20 seconds above this is 299 since the video. It comes back at 300, and cancelling
    // the copy does not shorten the wait.
    passSeconds(279);
    EXPECT_FALSE(machine().canShowAd());
    passSeconds(1);
    EXPECT_TRUE(machine().canShowAd());
}

// The copied dog, its success and near-miss rates, the unique dog's skill, which adds to the first, and the result.
TEST_F(CopyMachineTest, TheResultIsRolledOnce) {
    const std::tuple<const char*, int, int, int, const char*> cases[] = {
        {"dog09", 10000, 0, 0, "dog09"}, {"dog09", 0, 10000, 0, "dog08"}, {"dog09", 0, 0, 0, "dog04"},
        {"dog04", 0, 0, 0, "dog01"},     {"dog01", 0, 10000, 0, "dog01"}, {"dog09", 0, 0, 10000, "dog09"},
    };
    for (const auto& [dog, success, fail, skill, result] : cases) {
        equipSkill(DogPassiveSkill::CopySuccessRate, skill);
        setChances(success, fail);
        startCopy(dog);
        machine().calculateCopyResult();
        // Success is certain from here on, so a second roll would turn a miss into the copied dog
        // and show up in the result.
        setChances(10000, 0);
        machine().calculateCopyResult();
        EXPECT_EQ(machine().getResultDog(), result);
        // Frees the machine, or the next case could not start.
        machine().cancelDog();
    }
}

TEST_F(CopyMachineTest, BothDogsComeOutOnlyWhenTwoPlacesAreFree) {
    RuleHooks::getInstance()->findHotelView = [this] { return this; };
    // A certain near miss leaves two dogs to bring home, dog09 and the dog08 below it.
    setChances(0, 10000);
    startCopy("dog09");
    machine().calculateCopyResult();
    for (int i = 0; i < 4; ++i) dogs().addHotelDog("dog01", {});
    machine().addDogToHotel();
    // Four of five places are taken, and with one free neither dog comes out.
    EXPECT_EQ(dogs().getHotelDogCount(), 4);

    // The copied dog had id 1, so the four hold ids 2 to 5 and this frees a second place.
    dogs().removeHotelDog(4);
    machine().addDogToHotel();
    EXPECT_EQ(dogs().getHotelDogCount(), 5);
    EXPECT_TRUE(machine().canStartCopyDog());
    EXPECT_THAT(drawn,
                ElementsAre("remove 1", "count dog09", "draw dog09", "count dog09", "draw dog08", "count dog08"));
}

TEST_F(CopyMachineTest, AnUpgradeIsPaidLoggedAndSaved) {
    // The strict mock fails on any call beyond the expected one, so the two refused upgrades must
    // log no payment.
    StrictMock<MockFunction<void(const std::string&, bool, const std::string&, std::int64_t)>> moneyLog;
    EXPECT_CALL(moneyLog, Call("CopyUpgrade", true, money::kPoop, 30));
    RuleHooks::getInstance()->sendMoneyLog = moneyLog.AsStdFunction();

    // Refused, as the wallet cannot pay the 30 yet.
    machine().upgrade("copy_tiem_lv1");
    wallet().addGameMoney(money::kPoop, 100);
    machine().upgrade("copy_tiem_lv1");
    // The second level has no next one, so nothing is paid and 70 remain of 100.
    machine().upgrade("copy_tiem_lv2");

    EXPECT_EQ(machine().getUpgrade(CopyMachineUpgradeType::CopyTime), "copy_tiem_lv2");
    EXPECT_EQ(wallet().getCurrentValue(money::kPoop), 70);
    EXPECT_THAT(saves, ElementsAre(SaveDataType::CopyMachine, SaveDataType::GameMoney));
}

}  // namespace

/*
 * Checks what a dig pays, first as bare amounts worked out from a find and the equipped skill,
 * then as money paid through the popup. The popup tests dig up to the offer, tap a button and
 * measure the gain from reloaded balances, so they prove that the payment reached the save. The
 * offer has to come before the measuring, because it notes the balance that the gain is counted
 * from.
 */
#include <set>

#include "model/game_money.h"
#include "save/save_store.h"
#include "scenes/popups/dig_find.h"
#include "scenes/popups/dig_popup.h"
#include "support/game_fixture.h"
#include "support/rules_fixture.h"

namespace {

using DigFindTest = RulesTest;

TEST_F(DigFindTest, EachSkillRaisesOnlyWhatItIsFor) {
    // Skill values of 5000 add a half: 10 bones become 15, and the video's range of 20 to 30
    // becomes 30 to 45. The poop skill adds its value as it is: 12, and 22 to 32. The video skill
    // raises just the end that is three times the amount, 3 * 10 * 1.5 = 45, and leaves the bound
    // of 20 alone.
    struct Case {
        const char* moneyId;
        DogPassiveSkill skill;
        int skillValue;
        std::int64_t taken, leastByVideo, mostByVideo;
    };
    // Three times the amount lies above the table's bound, so the two ends change places.
    constexpr Case kCases[] = {
        {money::kBones, DogPassiveSkill::DigBones, 5000, 15, 30, 45},
        {money::kBones, DogPassiveSkill::DigPoop, 2, 10, 20, 30},
        {money::kPoop, DogPassiveSkill::DigPoop, 2, 12, 22, 32},
        {money::kTins, DogPassiveSkill::DigBones, 5000, 10, 20, 30},
        {money::kTins, DogPassiveSkill::DigAdReward, 5000, 10, 20, 45},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(testing::Message() << test.moneyId << " with skill " << static_cast<int>(test.skill));
        equipSkill(test.skill, test.skillValue);
        const DigFind find{.digMoneyId = test.moneyId, .digValue = 10, .videoBound = 20};
        std::set<std::int64_t> byVideo;
        // The widest range, 20 to 45, has 26 values, so 500 even draws practically always hit both
        // ends, which the sorted set then holds first and last.
        for (int draw = 0; draw < 500; ++draw) byVideo.insert(find.drawVideoAmount());

        EXPECT_EQ(find.takeAmount(), test.taken);
        EXPECT_EQ(*byVideo.begin(), test.leastByVideo);
        EXPECT_EQ(*byVideo.rbegin(), test.mostByVideo);
    }
}

class DigPopupTest : public GameTest {
protected:
    /// Digs up to the offer and answers its amount. The yard is emptied first, so that only the dig pays.
    std::int64_t digUntilOffer() {
        startOnField();
        DogManager::getInstance()->clearList();
        before_ = holdings();
        pushScene<VLUiSceneDigPopup>()->setBase(uiManager().getScene("scene_base"));
        play("until scene_dig_popup\n tap name_dig_image_1\n wait 4");
        // Drops the sign in front of the number. stoll stops at the first character that is not a
        // digit, so a thousands separator would cut the amount short.
        return std::stoll(play("text name_money_value").substr(1));
    }

    std::int64_t savedGain() const {
        GameMoneyController::getInstance()->initalize();
        load(SaveDataType::GameMoney);
        return holdings() - before_;
    }

private:
    static constexpr const char* kFinds[] = {money::kBones, money::kPoop, money::kTins};

    static std::int64_t holdings() {
        std::int64_t sum = 0;
        // Adds up the three kinds, so that a test need not know which one the dig turned up.
        for (const char* id : kFinds) sum += GameMoneyController::getInstance()->getCurrentValue(id);
        return sum;
    }

    std::int64_t before_ = 0;
};

TEST_F(DigPopupTest, TakingPaysWhatWasShown) {
    const std::int64_t offered = digUntilOffer();
    play("tap name_button_left");
    EXPECT_EQ(savedGain(), offered);
}

TEST_F(DigPopupTest, TheVideoIsPaidAndSavedAfterThePopupHasGone) {
    const std::int64_t offered = digUntilOffer();
    play("tap name_button_right");
    uiManager().popSceneOnce();
    play("wait 3.5");
    EXPECT_GE(savedGain(), 3 * offered);
}

TEST_F(DigPopupTest, WithoutAnAccountTheVideoButtonPaysThePlainFind) {
    // Has to be set before digUntilOffer, which starts the game.
    options.offline = true;
    const std::int64_t offered = digUntilOffer();
    play("tap name_button_right\n wait 3.5");
    EXPECT_EQ(play("scenes"), "scene_base scene_common_popup");
    EXPECT_EQ(savedGain(), offered);
}

}  // namespace

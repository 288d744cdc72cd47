// The photo, its share board and the star card, with a phone whose answers the test gives.

#include <fstream>

#include "engine/director.h"
#include "engine/sprite.h"
#include "model/game_money.h"
#include "platform/platform.h"
#include "platform/social.h"
#include "progress/gaevolution_progress.h"
#include "progress/quest_progress.h"
#include "save/save_store.h"
#include "scenes/service/share_board.h"
#include "scenes/service/star_popup.h"
#include "support/fake_java_side.h"
#include "support/game_fixture.h"

namespace {

// The poop in the save that SetUp() starts from; savedGain() subtracts it, so a stored 105 reads
// as a gain of 5.
constexpr std::int64_t kPoopAtStart = 100;

class SharingTest : public GameTest {
protected:
    // The quest starts at 0 of 10, far enough from its goal that the one or two shares of a test
    // cannot complete it. It has to be active for the shares to count.
    void SetUp() override {
        startOnField();
        phone.emplace();
        phone->results["isWeiboAppInstalled"] = true;
        quests().setCurrentQuest({.keycode = "shares", .type = QuestType::share, .gauge = {0, 10}});
        quests().setQuestActive(true);
    }

    void takePhoto() { play("tap name_topmenu_maskdogking_icon\n until scene_photo_popup"); }
    void openBoard() {
        takePhoto();
        play("tap name_share_button\n until scene_maskdogking_popup");
    }
    void openStar() {
        pushScene<VLUiSceneStar>()->setPopup("star01");
        play("until scene_star_info_popup");
    }
    void closeTop() { play("key back\n wait 0.5"); }

    // Plays the phone's part: first the permission is granted, then the share ends with the given
    // result. Needs a Weibo share begun by a tap, since both calls answer a request that is
    // already waiting.
    void answerWeibo(ShareResult result) {
        endCheckPermission(true);
        WeiboManager::getInstance()->endSharePhoto(result);
        play("wait 0.5");
    }

    bool reacts() { return game().object("name_effect_parent2").getChildCount() > 0; }
    static QuestProgress& quests() { return *QuestProgress::getInstance(); }
    static double sharesCounted() { return quests().getCurrentQuest().gauge.value; }
    static std::int64_t unlockCount(int type) {
        return GaevolutionProgress::getInstance()->getUDogOpenCondition("unique_dog_type" + std::to_string(type));
    }

    // Drops the balances in memory and loads the saved ones, so money that was paid but not saved
    // does not count.
    std::int64_t savedGain() {
        GameMoneyController::getInstance()->initalize();
        load(SaveDataType::GameMoney);
        return std::stoll(play("money gamemoney04")) - kPoopAtStart;
    }

    /// Whether the text lies in any file of the data directory, where the local server keeps the logs that it gets.
    bool isStored(const std::string& text) const {
        // The iterator does not go down into subdirectories, so a log has to lie directly in the
        // data directory to be found.
        return std::ranges::any_of(std::filesystem::directory_iterator(dirs.writable()), [&](const auto& file) {
            std::ostringstream content;
            content << std::ifstream(file.path()).rdbuf();
            return content.str().find(text) != std::string::npos;
        });
    }

    // Optional, so that it can be created after the game has started and removed again by a test
    // that wants to run without it.
    std::optional<FakeJavaSide> phone;
};

TEST_F(SharingTest, EachPhotoShowsItsOwnCapture) {
    // Looks the sprite up anew on each call, because every opening of the photo popup builds its
    // own.
    const auto shownPhoto = [this] {
        return dynamic_cast<engine::Sprite*>(game().object("name_screenshot").getChildren().back());
    };
    takePhoto();
    const engine::TexturePtr first = shownPhoto()->getTexture();
    // The height on the screen is the texture's own height times the scale.
    EXPECT_NEAR(shownPhoto()->getContentSize().height * shownPhoto()->getScaleY(), 624.8, 0.01);
    closeTop();
    takePhoto();
    EXPECT_NE(shownPhoto()->getTexture(), first);
}

TEST_F(SharingTest, TheAlbumsAnswerToAClosedPhotoShowsNothing) {
    takePhoto();
    play("tap name_save_button");
    closeTop();
    takePhoto();
    // Answers the request of the first photo while the second is open. The second has asked for
    // nothing yet, so it must not react.
    endSaveFileToAlbum(true);
    EXPECT_FALSE(reacts());
    play("tap name_save_button");
    endSaveFileToAlbum(true);
    EXPECT_TRUE(reacts());
}

TEST_F(SharingTest, AShareThatFailsSaysSoAndPaysNothing) {
    openBoard();
    // Three ways to fail: the permission is refused, Weibo fails after it was granted, and
    // Instagram fails. The middle one captures this because answerWeibo() is a member.
    const std::pair<std::string, std::function<void()>> failures[] = {
        {"name_button_left", [] { endCheckPermission(false); }},
        {"name_button_left", [this] { answerWeibo(ShareResult::Failed); }},
        {"name_button_right", [] { InstagramManager::getInstance()->endSharePhoto(ShareResult::Failed); }},
    };
    for (const auto& [button, fail] : failures) {
        // Clears the effect of the round before, which would otherwise make reacts() true whatever
        // this one did.
        game().object("name_effect_parent2").removeAllChildren();
        play("tap " + button);
        fail();
        EXPECT_TRUE(reacts());
    }
    phone->results["isWeiboAppInstalled"] = false;
    play("tap name_button_center");
    // The question whether the app is there must be the last call to the phone: once it is denied,
    // no share may be handed over.
    EXPECT_EQ(phone->methodsCalled().back(), "isWeiboAppInstalled");
    EXPECT_EQ(savedGain(), 0);
    EXPECT_EQ(sharesCounted(), 0);
    EXPECT_EQ(unlockCount(5), 0);
}

TEST_F(SharingTest, ARepeatedShareCountsForTheQuestOnly) {
    openBoard();
    play("tap name_button_center");
    answerWeibo(ShareResult::Success);
    // Closes the reward that lies over the board, so the board's own mark can be seen and its
    // button tapped again.
    closeTop();
    EXPECT_TRUE(game().object("name_center_received").isVisible());
    play("tap name_button_center");
    answerWeibo(ShareResult::Success);
    // The second share adds neither poop nor an unlock step, so 5 and 1 remain from the first,
    // while the quest has counted both.
    EXPECT_EQ(savedGain(), 5);
    EXPECT_EQ(unlockCount(26), 1);
    EXPECT_EQ(sharesCounted(), 2);
}

TEST_F(SharingTest, SharesThatOutlastTheBoardStillPayCountAndSave) {
    openBoard();
    // Leaves one Instagram and one Weibo share open at once, with a repeated Instagram tap between
    // them.
    play("tap name_button_right\n tap name_button_right\n tap name_button_left");
    EXPECT_EQ(savedGain(), 0) << "the second tap was answered as busy";
    closeTop();
    ASSERT_EQ(findScene<VLUiSceneMaskKingPopup>(), nullptr);

    InstagramManager::getInstance()->endSharePhoto(ShareResult::Success);
    answerWeibo(ShareResult::Success);
    // Two shares at 5 each. The quest and the unlock count of type 5 move only once for the pair.
    EXPECT_EQ(savedGain(), 10);
    EXPECT_EQ(sharesCounted(), 1);
    EXPECT_EQ(unlockCount(5), 1);
    // Removes the instance before loading, so the count of 2 is read from the save into a new one.
    SharePhotoProgress::destroyInstance();
    load(SaveDataType::SharePhoto);
    EXPECT_EQ(SharePhotoProgress::getInstance()->getTodaySharedCount(), 2);
}

TEST_F(SharingTest, TheOpenBoardIsReadyAgainOnANewDay) {
    // Twelve seconds before midnight. The game that SetUp() started has another time, so it is
    // started once more for this one to apply.
    options.now = "2030-01-02T23:59:48";
    phone.reset();
    startOnField();
    openBoard();
    findScene<VLUiSceneMaskKingPopup>()->runFacebook();
    play("until scene_photo_reward_result");
    closeTop();
    ASSERT_TRUE(game().object("name_gauge_dog_on_1").isVisible());
    // The wait alone would end at 23:59:58, so the steps before it must have used at least 2
    // seconds. They must also take less than 12, or the gauge checked above would already be
    // empty.
    play("wait 10");
    EXPECT_TRUE(game().object("name_left_ready").isVisible());
    EXPECT_FALSE(game().object("name_gauge_dog_on_1").isVisible());
}

TEST_F(SharingTest, AStarShowsItsMissingDogsInBlack) {
    openStar();
    // White leaves a picture's colours as they are and black blots them out, so the third dog is
    // owned and the fourth is missing.
    EXPECT_EQ(game().object("name_dog_icon_3").getColor(), engine::kWhite);
    EXPECT_EQ(game().object("name_dog_icon_4").getColor(), engine::kBlack);
}

TEST_F(SharingTest, AStarsLateAnswerShowsNothingButASuccessCounts) {
    // Both results arrive after the popup has closed and neither may show anything. The failure
    // must add nothing, which leaves a count of 1 after both rounds.
    for (const ShareResult result : {ShareResult::Failed, ShareResult::Success}) {
        openStar();
        play("tap name_button_right");
        closeTop();
        WeiboManager::getInstance()->endSharePhotoUrl(result);
        EXPECT_FALSE(reacts());
    }
    EXPECT_EQ(sharesCounted(), 1);
    // Gives the log of the share time to be sent and written before the files are searched.
    play("wait 8");
    EXPECT_TRUE(isStored("StarShare_star01"));
}

}  // namespace

/*
 * Drives the cartoon maker popup through scripted play commands and checks what it leaves on
 * screen, in the scene stack and in the progress counters. A test normally fills in a cartoon with
 * write(), confirms it with finish(), then saves, shares or closes. Failures are provoked by
 * putting the wrong kind of file system entry at a path the code needs.
 */
#include <filesystem>

#include "engine/files.h"
#include "nodes/sprite_advance.h"
#include "platform/platform.h"
#include "progress/gaevolution_progress.h"
#include "scenes/popups/cartoon_popup.h"
#include "support/fake_java_side.h"
#include "support/game_fixture.h"

namespace {

class CartoonTest : public GameTest {
protected:
    CartoonTest() { startOnField(); }

    /// Opens the maker and fills in all texts of that cartoon.
    VLUiSceneCartoon& write(int number) {
        play("tap name_cartoon_button\n until scene_cartoon_popup\n tap name_button_" + std::to_string(number));
        for (const std::string entry : {"input_title", "input_writer", "cut_1", "cut_2", "cut_3", "cut_4"}) {
            play("tap name_" + entry + "\n until scene_cartoon_input_popup\n type Woof\n key enter\n key enter");
            play("until scene_cartoon_popup");
        }
        // The reference points to the open popup, so callers must not use it once that scene is
        // popped.
        return *findScene<VLUiSceneCartoon>();
    }

    void finish() { play("tap name_confirm_button\n wait 0.2"); }

    static engine::TexturePtr pictureOf(const VLUiScene& maker) {
        // The cast is to a reference, so a first child of another type throws std::bad_cast
        // instead of yielding a wrong texture.
        return dynamic_cast<SpriteAdvance&>(*maker.ui("name_screenshot").get()->getChildren().at(0)).getTexture();
    }

    static std::int64_t counted(const char* condition) {
        return GaevolutionProgress::getInstance()->getUDogOpenCondition(condition);
    }
};

TEST_F(CartoonTest, AFailedCaptureReturnsToTheTextsForAnotherTry) {
    const std::string obstacle = engine::getWritablePath() + CARTOONFILE;
    // A directory under the picture's own name keeps a file from being written there, which makes
    // the capture fail.
    std::filesystem::create_directory(obstacle);
    const VLUiSceneCartoon& maker = write(2);
    const VLUiObject* toon = maker.ui("name_toon_2_parent");
    const float restingY = toon->getPositionY();

    finish();
    EXPECT_EQ(toon->getPositionY(), restingY);
    EXPECT_EQ(play("text name_toon_2_parent/name_text_4"), "Woof");

    std::filesystem::remove(obstacle);
    finish();
    EXPECT_THAT(play("buttons"), testing::HasSubstr("name_save_button"));
}

TEST_F(CartoonTest, TheSecondCartoonShowsItsOwnPicture) {
    const VLUiSceneCartoon& first = write(1);
    finish();
    // Read before the pop, because `first` refers to the scene being popped.
    const engine::TexturePtr firstPicture = pictureOf(first);
    uiManager().popSceneOnce();

    const VLUiSceneCartoon& second = write(2);
    finish();
    EXPECT_NE(pictureOf(second), firstPicture);
}

TEST_F(CartoonTest, AnswersThatComeAfterTheCloseTouchNoScene) {
    VLUiSceneCartoon& maker = write(1);
    finish();
    FakeJavaSide silent;
    play("tap name_save_button\n tap name_share_button");
    uiManager().popSceneOnceByObject(&maker);
    play("wait 0.1");

    // Both answers are delivered by hand, after the scene that asked for them has gone.
    endSaveFileToAlbum(true);
    endCheckPermission(true);
    play("wait 0.1");
    EXPECT_EQ(play("scenes"), "scene_base");
}

TEST_F(CartoonTest, OnlyASuccessfulShareCountsAndCloses) {
    write(1);
    finish();
    const std::string obstacle = engine::getWritablePath() + "outbox";
    // A plain file in this place cannot serve as a directory, so the first share fails and the
    // popup stays open.
    engine::writeFile(obstacle, {});
    play("tap name_share_button\n wait 1\n until scene_cartoon_popup");
    EXPECT_EQ(counted("unique_dog_type12"), 0);

    std::filesystem::remove(obstacle);
    play("tap name_share_button\n until scene_base");
    // Two taps but a count of 1: the failed share added nothing.
    EXPECT_EQ(counted("unique_dog_type12"), 1);
    EXPECT_EQ(counted("unique_dog_type26"), 1);
}

}  // namespace

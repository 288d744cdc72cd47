/*
 * Opens screens one at a time by keycode and checks what kind of object the push gives and how the
 * back key would be answered while that screen is up. Two tables hold the expectations, one for
 * screens with a class of their own and one for those that are plain VLUiScene objects. A single
 * test walks both, so a screen is covered by adding its row to the table that fits.
 */
#include <typeinfo>

#include "app/back_key.h"
#include "support/game_fixture.h"

namespace {

using ui_backbutton::Answer;

struct Screen {
    // Opens the screen and is also the exact text expected when the stack is listed.
    const char* keycode;
    Answer backKey;
};

/// All but the title, which leads straight on once the player is loaded.
constexpr Screen kScreensWithAClass[] = {
    {"scene_base", Answer::QuitPrompt},           {"scene_stroll", Answer::QuitPrompt},
    {"scene_hotel", Answer::QuitPrompt},          {"scene_cartoon_input_popup", Answer::Nothing},
    {"scene_cartoon_popup", Answer::Nothing},     {"scene_dig_popup", Answer::Nothing},
    {"scene_hotelguide_popup", Answer::Nothing},  {"scene_macro_popup", Answer::Nothing},
    {"scene_terms_popup", Answer::Nothing},       {"scene_udog_collection", Answer::Nothing},
    {"scene_common_popup", Answer::Pop},          {"scene_contentinfo_popup", Answer::Pop},
    {"scene_copy_machine_popup", Answer::Pop},    {"scene_copy_result_popup", Answer::Pop},
    {"scene_costume_shop", Answer::Pop},          {"scene_coupon_popup", Answer::Pop},
    {"scene_episode_popup", Answer::Pop},         {"scene_gaevolution", Answer::Pop},
    {"scene_gaevolution_complete", Answer::Pop},  {"scene_gaevolution_doing", Answer::Pop},
    {"scene_gaevolution_previous", Answer::Pop},  {"scene_gaevolutionguide_popup", Answer::Pop},
    {"scene_guide_popup", Answer::Pop},           {"scene_hotel_extend_popup", Answer::Pop},
    {"scene_limited_package_popup", Answer::Pop}, {"scene_maskdogking_popup", Answer::Pop},
    {"scene_notice_popup", Answer::Pop},          {"scene_option_popup", Answer::Pop},
    {"scene_package_popup", Answer::Pop},         {"scene_photo_popup", Answer::Pop},
    {"scene_photo_reward_result", Answer::Pop},   {"scene_post_popup", Answer::Pop},
    {"scene_quest_popup", Answer::Pop},           {"scene_star_info_popup", Answer::Pop},
    {"scene_stroll_costume", Answer::Pop},        {"scene_stroll_result_popup", Answer::Pop},
    {"scene_stroll_upgrade", Answer::Pop},        {"scene_strollguide_popup", Answer::Pop},
};

// Having no class does not settle the answer: two of these ignore the back key and the others are
// popped by it.
constexpr Screen kPlainScreens[] = {
    {"scene_episode_story_popup", Answer::Nothing}, {"scene_network_loading", Answer::Nothing},
    {"scene_collection_info_popup", Answer::Pop},   {"scene_exit_popup", Answer::Pop},
    {"scene_offline_popup", Answer::Pop},           {"scene_quest_result_popup", Answer::Pop},
    {"scene_sns_select_popup", Answer::Pop},        {"scene_stroll_select_popup", Answer::Pop},
};

class SceneRegistryTest : public GameTest {
protected:
    /// Opens the screen by itself, with none of its opener's set-up.
    void check(const Screen& screen, bool hasClass) {
        SCOPED_TRACE(screen.keycode);
        // Empties the stack, so that the back key's answer cannot come from a screen opened
        // earlier.
        uiManager().popAllScene();
        const VLUiScene* scene = uiManager().pushScene(screen.keycode);
        ASSERT_TRUE(scene);
        // typeid of the dereferenced pointer gives the type the object really has, so it differs
        // from VLUiScene for a derived class only.
        EXPECT_EQ(typeid(*scene) != typeid(VLUiScene), hasClass);
        // If the screen closed itself or opened another, the answer below would belong to
        // something else. The assertion ends this check alone, and the walk goes on with the next
        // row.
        ASSERT_EQ(play("wait 0.2\n scenes"), screen.keycode);
        EXPECT_EQ(ui_backbutton::getBackButtonProcessingByCurrentUI(), screen.backKey);
    }
};

TEST_F(SceneRegistryTest, EveryScreenOpensAsItsClassAndHasItsAnswerToTheBackKey) {
    startOnField("veteran");
    for (const Screen& screen : kScreensWithAClass) check(screen, true);
    for (const Screen& screen : kPlainScreens) check(screen, false);
}

}  // namespace

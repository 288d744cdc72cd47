// The hidden paw prints can be reached by taps, and each gives its own coupon.

#include <regex>

#include "data/coupon_loader.h"
#include "support/game_fixture.h"

namespace {

struct HidingPlace {
    const char* coupon;
    std::string route;  ///< Driver commands, from the yard.
    const char* save = "veteran";
};

// PrintToStringParamName takes the test's name from this output, so a coupon must be unique in the
// table and hold just letters, digits and underscores, or GoogleTest rejects the suite.
void PrintTo(const HidingPlace& place, std::ostream* out) {
    *out << place.coupon;
}

std::string times(int count, const std::string& command) {
    // Each copy brings its own newline, so further commands can be appended; a count of 0 or less
    // gives an empty string.
    std::string commands;
    while (count-- > 0) commands += command + "\n";
    return commands;
}

const std::string kToOptions = "tap name_right_menu_icon_6\n until scene_option_popup\n";
const std::string kToStroll = "tap name_stroll_button\n until scene_stroll\n";
const std::string kToAlbum = "tap name_right_menu_icon_5\n wait 0.5\n";

// The prefixes above end in a newline, so the next command can follow directly. These strings are
// built in order of definition, so the prefixes have to stay above this table.
const HidingPlace kPlaces[] = {
    {"coupon01", kToOptions},
    {"coupon02", kToOptions + "tap name_guide_button\n until scene_guide_popup"},
    {"coupon03", "tap name_right_menu_icon_2"},
    {"coupon04", "key back"},
    {"coupon05", "tap name_menu_1"},
    {"coupon06", "tap name_menu_3"},
    {"coupon07", kToAlbum},
    {"coupon08", kToAlbum + "tap name_collection_form_3/name_bg_able"},
    {"coupon09", kToOptions + "tap name_coupon_button"},
    {"coupon21", "tap name_right_menu_icon_4\n wait 0.5\n tap name_star_image_6"},
    {"coupon23", "tap name_right_menu_icon_3\n wait 1\n" + times(10, "tap name_touch_dog")},
    {"coupon26", kToStroll + "tap name_topmenu_config_icon\n until scene_option_popup\n tap name_guide_button\n"
                             "until scene_strollguide_popup\n tap name_button_right"},
    {"coupon28", kToStroll + "tap name_push_button"},
    {"coupon29", kToStroll + "tap name_auto_stroll_button\n tap name_parent_1/name_start_button", "auto_walker"},
    {"kwplmi03", kToStroll + "tap name_menu_2\n tap name_dog_icon_1/name_button"},
};

class CouponFeetTest : public GameTest, public testing::WithParamInterface<HidingPlace> {
protected:
    /// Scrolls whatever list is open until a print can be tapped.
    std::string findFoot() {
        constexpr int kMostDrags = 12;
        // Takes the whole run of non-blank characters up to `_foot`, so a nested print comes with
        // its path, as in `name_a/name_b_foot`. The word boundary turns down `_foot2`.
        const std::regex foot(R"(\S*_foot\b)");
        for (int drags = 0; drags < kMostDrags; ++drags) {
            // The wait comes first, so the buttons are read after the scene or the last drag has
            // had a second to settle.
            const std::string buttons = play("wait 1\n buttons");
            if (std::smatch path; std::regex_search(buttons, path, foot)) return path.str();
            play("drag 300 350 300 650");
        }
        // Reached after twelve drags of 350 points without a print; the exception fails the test
        // and lists what could be tapped instead.
        throw std::runtime_error("no paw print among " + play("buttons"));
    }
};

TEST_P(CouponFeetTest, GivesItsCode) {
    startOnField(GetParam().save);
    play(GetParam().route);
    const std::string foot = findFoot();
    play("tap " + foot + "\n wait 0.5");
    const auto coupon = CouponLoader::getInstance()->getCouponBundleKey(GetParam().coupon);
    EXPECT_EQ(play("text name_input_text"), coupon->getCouponCode());
}

INSTANTIATE_TEST_SUITE_P(EachPlace, CouponFeetTest, testing::ValuesIn(kPlaces), testing::PrintToStringParamName());

}  // namespace

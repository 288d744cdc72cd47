// The options and the popups that open from them, and the two dormant prompts.

#include "core/settings.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/web_view.h"
#include "progress/common_progress.h"
#include "progress/game_config_progress.h"
#include "save/save_store.h"
#include "scenes/service/macro_popup.h"
#include "scenes/service/package_popups.h"
#include "scenes/service/title_scene.h"
#include "support/fake_java_side.h"
#include "support/game_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ServiceTest : public GameTest {
protected:
    void openOptions() { play("tap name_right_menu_icon_6\n until scene_option_popup"); }
    // Needs the options open. The last tap puts the cursor in the field, so that a following
    // "type" or "key enter" reaches it.
    void openCouponInput() { play("tap name_coupon_button\n until scene_coupon_popup\n tap name_input_bg"); }

    bool shows(const std::string& path) { return game().object(path).isVisible(); }
    // Takes any child under the parent as the sign of a reaction. It cannot tell a new effect from
    // one that still hangs there, so a test has to check for silence first.
    bool reacts(const std::string& parent) { return game().object(parent).getChildCount() > 0; }

    // The page is expected as the last child. If that is not a WebView, the cast to a reference
    // throws and the test fails there.
    std::string pageIn(const std::string& path) {
        return dynamic_cast<engine::WebView&>(*game().object(path).getChildren().back()).getText();
    }
};

TEST_F(ServiceTest, EveryPageThatTheSettingsNameIsThere) {
    startOnField();
    openOptions();
    play("tap name_terms_button\n until scene_terms_popup");
    EXPECT_THAT(pageIn("name_view1"), HasSubstr("Terms of use"));
    EXPECT_THAT(pageIn("name_view2"), HasSubstr("Privacy"));

    play("tap name_button_center\n tap name_browser_button\n tap name_notice_button\n until scene_notice_popup");
    play("tap name_button_center\n tap name_refresh_button\n wait 0.2");
    EXPECT_FALSE(GameConfigProgress::getInstance()->getTerms()) << "reading is not accepting";
    EXPECT_THAT(pageIn("name_view"), HasSubstr("The gate is open!"));
    // ElementsAre wants exactly these two addresses in this order, so a page shown inside the game
    // must not also go to the browser.
    EXPECT_THAT(engine::director().host().openedUrls(), ElementsAre(HasSubstr("help.html"), HasSubstr("notice2.html")));
    // Both settings are looked up as file paths, so under test they have to name files that exist.
    for (const std::string& page : {settings().publisherUrl, settings().storeUrl})
        EXPECT_TRUE(engine::isFileExist(page));
}

TEST_F(ServiceTest, APageLeavesTouchesToAPopupOverIt) {
    startOnField();
    openOptions();
    play("tap name_terms_button\n until scene_terms_popup");
    pushScene<VLUiScenePackagePopup>();
    // The button lies in the package popup. Reaching the terms popup again shows that the tap went
    // to the upper popup and that the page below stayed open.
    play("until scene_package_popup\n tap name_button_center\n until scene_terms_popup");
}

TEST_F(ServiceTest, ConsentNeedsBothBoxesAndIsSavedBeforeTheLoad) {
    start();
    findScene<VLUiSceneTitle>()->setTermsPrompt(true);
    // Both boxes are ticked and the first is cleared again, which leaves one tick: the button has
    // to look off and, when tapped, react without accepting.
    play("until scene_terms_popup\n tap name_check_box1\n tap name_check_box2\n tap name_check_box1");
    EXPECT_FALSE(shows("name_check1"));
    EXPECT_TRUE(shows("name_button_off"));
    play("tap name_button_center");
    EXPECT_TRUE(reacts("name_effect_parent2"));
    EXPECT_FALSE(GameConfigProgress::getInstance()->getTerms());

    play("tap name_check_box1");
    EXPECT_FALSE(shows("name_button_off"));
    play("tap name_button_center\n until scene_title");
    // Sets the consent in memory back to false, so that the true expected below can come only from
    // the save.
    GameConfigProgress::getInstance()->setTerms(false);
    load(SaveDataType::Terms);
    EXPECT_TRUE(GameConfigProgress::getInstance()->getTerms());
}

TEST_F(ServiceTest, EachRefusalOfACodeHasItsMessage) {
    // "coupon01" stands for GOODDOG, which is therefore refused as used without being sent in this
    // test. POSTHOUND becomes used by the first entry below.
    startOnField("regular", [] { CommonProgress::getInstance()->addUsedCoupon("coupon01"); });
    openOptions();
    openCouponInput();
    play("type posthound\n key enter\n until scene_common_popup");
    // Return is pressed while the message covers the coupon popup. A second sending would be
    // refused as used and would show name_fail_text2.
    play("key enter\n key back\n until scene_coupon_popup");
    EXPECT_FALSE(shows("name_fail_text2")) << "Return under another popup must not send the code again";

    // The first pair fixes the type for the braces after it. POSTHOUND was typed in small letters
    // and must count as the same code in capitals. The kinds of refusal alternate, so each round
    // also checks that the message of the one before has gone.
    for (const auto& [code, isUsed] : {std::pair{"POSTHOUND", true}, {"NOSUCHDOG", false}, {"GOODDOG", true}}) {
        engine::director().host().setClipboardText(code);
        // The left button takes the code from the clipboard and the right one sends it.
        play("tap name_button_left\n tap name_button_right\n wait 0.5");
        EXPECT_EQ(shows("name_fail_text"), !isUsed) << code;
        EXPECT_EQ(shows("name_fail_text2"), isUsed) << code;
    }
}

TEST_F(ServiceTest, OfflineACodeOutsideTheTableClearsTheMessagesAndOpensNothing) {
    options.offline = true;
    startOnField("regular", [] { CommonProgress::getInstance()->addUsedCoupon("coupon01"); });
    openOptions();
    openCouponInput();
    // The used code comes first and puts up its message; the unknown one must then take it away
    // and show none of its own, nor a popup.
    for (const auto& [code, isUsed] : {std::pair{"GOODDOG", true}, {"NOSUCHDOG", false}}) {
        engine::director().host().setClipboardText(code);
        play("tap name_button_left\n tap name_button_right\n wait 0.5");
        EXPECT_EQ(play("scenes"), "scene_base scene_option_popup scene_coupon_popup") << code;
        EXPECT_FALSE(shows("name_fail_text")) << code;
        EXPECT_EQ(shows("name_fail_text2"), isUsed) << code;
    }
}

TEST_F(ServiceTest, AShownCodeIsNeverSentAndOnlyARealCopyIsConfirmed) {
    startOnField();
    openOptions();
    play("tap name_foot\n until scene_coupon_popup");
    // The key goes straight to the UI manager, because this popup only shows a code and has no
    // field that could take it.
    uiManager().keyBegan(engine::Key::Enter);
    play("wait 0.5");
    EXPECT_FALSE(shows("name_fail_text"));

    // With no result set the copy does not succeed. That case runs before the successful one,
    // whose effect would make reacts() true for both.
    FakeJavaSide phone;
    play("tap name_button_left");
    EXPECT_FALSE(reacts("name_effect_parent"));
    phone.results["copyToClipboard"] = true;
    play("tap name_button_left");
    EXPECT_TRUE(reacts("name_effect_parent"));
}

TEST_F(ServiceTest, TheServersSwitchHidesTheCoupons) {
    startOnField();
    // Set before the options open, so that they are built with the switch already thrown.
    CommonProgress::getInstance()->setShowCouponMenu(2);
    openOptions();
    EXPECT_FALSE(shows("name_coupon_button"));
    EXPECT_FALSE(shows("name_foot"));
}

TEST_F(ServiceTest, TwoTapsOpenOnePostBox) {
    // Holds back each reply for 40 frames, so the second tap comes while the first request is
    // still open. The wait of 2 seconds then gives a second popup time to appear.
    options.replyDelayFrames = 40;
    startOnField();
    openOptions();
    play("tap name_post_button\n tap name_post_button\n until scene_post_popup\n wait 2");
    EXPECT_EQ(play("scenes"), "scene_base scene_option_popup scene_post_popup");
}

TEST_F(ServiceTest, RepliesToClosedPopupsAreDropped) {
    options.replyDelayFrames = 20;
    startOnField();
    // Closes the popup while its request is open and waits long enough for the reply to find it
    // gone. ASSERT_TRUE leaves only the lambda, so after a failed pop the test goes on with its
    // next step.
    const auto closeAndAwaitReply = [this](const std::string& keycode) {
        ASSERT_TRUE(uiManager().popSceneOnce(keycode));
        play("wait 1");
    };
    // Not openOptions(), which would wait for the popup: here it is taken away straight after the
    // tap.
    play("tap name_right_menu_icon_6");
    closeAndAwaitReply("scene_option_popup");

    openOptions();
    openCouponInput();
    play("type earlypup\n key enter");
    closeAndAwaitReply("scene_coupon_popup");
    play("tap name_post_button");
    closeAndAwaitReply("scene_option_popup");
    // A late reply that was still acted on would have left a message or the post box over the
    // yard.
    EXPECT_EQ(play("scenes"), "scene_base");
}

TEST_F(ServiceTest, TheMacroPromptClosesOnlyForItsNumber) {
    startOnField();
    pushScene<VLUiSceneMacro>()->setPopup(true, "");
    const std::string number = play("until scene_macro_popup\n text name_text1");
    // Three digits with no leading zero, so 100 to 999.
    EXPECT_THAT(number, testing::MatchesRegex("[1-9][0-9][0-9]"));
    // For 347 this types 0347, equal as a number but not as text, and it must be refused. The back
    // key must not close the prompt either, or the message could not be seen afterwards.
    play("tap name_input_bg\n type 0" + number + "\n key enter\n key back\n wait 0.5");
    EXPECT_TRUE(shows("name_fail_text"));

    // Four letters to remove: the added zero and the three digits.
    for (int letter = 0; letter < 4; ++letter) game().hitKey(engine::Key::Backspace);
    play("type " + number + "\n key enter\n until scene_base");
}

// Neither popup gets its setPopup() call, so both must be closable in the state in which they are
// constructed.
TEST_F(ServiceTest, PopupsThatOpenWithoutSetUpCanBeClosed) {
    startOnField();
    pushScene<VLUiSceneMacro>();
    play("until scene_macro_popup\n tap name_button_right\n until scene_base");
    pushScene<VLUiSceneLimitedPackagePopup>();
    play("until scene_limited_package_popup\n key back\n until scene_base");
    EXPECT_EQ(play("missing"), "");
}

}  // namespace

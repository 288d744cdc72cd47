/*
 * Runs the text entry behind a code popup. A text field collects the typing, and in input mode
 * each frame copies its text, puts it in capitals and draws it into the layout's own labels. Enter
 * and the field's Return both lead to `submitInput`.
 */
#include "scenes/service/code_prompt.h"

#include "core/text.h"
#include "nodes/text_field_advance.h"
#include "scenes/shared/burn_in.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kMaxCodeLength = 40;
constexpr float kFontSize = 18;

}  // namespace

bool CodePrompt::initialize() {
    applyBurnInOption(*this);
    createTextField();
    return true;
}

void CodePrompt::createTextField() {
    textField_ = TextFieldAdvance::create(inputText_, {}, "JingDianZhongYuanJian", kFontSize);
    textField_->setName("textfield");
    textField_->setMaxLength(kMaxCodeLength);
    textField_->setSpaceLengthLimit(kMaxCodeLength);
    textField_->setAllCapitals(true);
    textField_->setReturnCallback([this] { pressReturn(); });
    addChild(textField_);
}

void CodePrompt::update(float dt) {
    VLUiScene::update(dt);
    // Outside input mode the labels are left alone, so that text a popup has written there itself,
    // such as a coupon's code, stays.
    if (!inputMode_) return;
    takeInputText();
    redrawInputText();
}

void CodePrompt::keyBegan(engine::Key key) {
    VLUiScene::keyBegan(key);
    if (key == engine::Key::Enter) submitInput();
}

// The field keeps the keyboard under another popup and during a request, when Return must not submit again.
void CodePrompt::pressReturn() {
    textField_->editBoxReturn();
    if (uiManager().getTopScene() != this || !uiManager().isAcceptingTouches()) return;
    // Return can come between two frames, so the text is taken here; the submit might otherwise
    // miss the last characters typed.
    takeInputText();
    keyBegan(engine::Key::Enter);
}

void CodePrompt::setInputMode(bool input) {
    inputMode_ = input;
    ui("name_input_bg").onTap([this] {
        if (inputMode_) textField_->attachWithIME();
    });
}

void CodePrompt::setInputText(const std::string& text) {
    textField_->setString(text);
    takeInputText();
}

void CodePrompt::takeInputText() {
    inputText_ = textField_->getString();
    vell_util::make_upper(inputText_);
}

void CodePrompt::redrawInputText() {
    const bool typing = textField_->hasFocus();
    ui("name_input_text").text(inputText_);
    ui("name_input_focus").show(typing);
    // While the text is empty, focus decides between caret and hint; with text, both are hidden.
    ui("name_input_caret").show(inputText_.empty() && typing);
    ui("name_input_hint").show(inputText_.empty() && !typing);
}

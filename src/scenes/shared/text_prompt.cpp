/*
 * Keeps the text twice: in the field that has the keyboard, and in `inputText_`, the copy that
 * `getInputText` returns and the label shows. `takeInputText` carries it from the field to the
 * copy. `createTextField` must come first, as the other methods use `textField_` without a test.
 */
#include "scenes/shared/text_prompt.h"

#include "core/text.h"
#include "nodes/text_field_advance.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kFontSize = 18;

}  // namespace

void TextPrompt::createTextField(const Rules& rules) {
    textField_ = TextFieldAdvance::create(inputText_, {}, "JingDianZhongYuanJian", kFontSize);
    textField_->setName("textfield");
    textField_->setMaxLength(rules.maxLength);
    textField_->setSpaceLengthLimit(rules.maxWidth);
    textField_->setAllCapitals(rules.allCapitals);
    textField_->setReturnCallback([this] { pressReturn(); });
    addChild(textField_);
    allCapitals_ = rules.allCapitals;
}

void TextPrompt::openKeyboard() {
    textField_->attachWithIME();
}

void TextPrompt::update(float dt) {
    VLUiScene::update(dt);
    if (!inputMode_) return;
    takeInputText();
    redrawInputText();
}

void TextPrompt::keyBegan(engine::Key key) {
    VLUiScene::keyBegan(key);
    if (key == engine::Key::Enter) submitInput();
}

// The field keeps the keyboard under another popup and during a request, when Return must not submit again.
void TextPrompt::pressReturn() {
    textField_->editBoxReturn();
    if (uiManager().getTopScene() != this || !uiManager().isAcceptingTouches()) return;
    // The last key may have come after the latest `update`, or input mode may be off, so the copy
    // is refreshed before `submitInput` can read it.
    takeInputText();
    // Takes the same way as a pressed Enter key, so both end in one `submitInput`.
    keyBegan(engine::Key::Enter);
}

void TextPrompt::setInputMode(bool input) {
    inputMode_ = input;
    // The command reads `inputMode_` at the tap, so it may stay in place when input mode ends.
    ui("name_input_bg").onTap([this] {
        if (inputMode_) openKeyboard();
    });
}

void TextPrompt::setInputText(const std::string& text) {
    textField_->setString(text);
    takeInputText();
}

void TextPrompt::takeInputText() {
    inputText_ = textField_->getString();
    if (allCapitals_) vell_util::make_upper(inputText_);
}

void TextPrompt::redrawInputText() {
    const bool typing = textField_->hasFocus();
    ui("name_input_text").text(inputText_);
    ui("name_input_focus").show(typing);
    // While the text is empty, either the caret or the hint shows, depending on the focus; with a
    // text, neither does.
    ui("name_input_caret").show(inputText_.empty() && typing);
    ui("name_input_hint").show(inputText_.empty() && !typing);
}

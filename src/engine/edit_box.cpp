/*
 * Keeps the text of an input box and shows it through a label and a caret. Typing and erasing both
 * go through `setText`, which filters and cuts the text, while text still being composed is held
 * apart and only shown behind it. Changes of text, font, size or placeholder end in `refresh`,
 * which lays both children out anew.
 */
#include "engine/edit_box.h"

#include "engine/director.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr float kPaddingPoints = 5;
constexpr float kCaretWidthPoints = 2;
constexpr float kCaretBlinkSeconds = 1;
constexpr uint8_t kPlaceholderOpacity = 110;

bool isControl(char32_t letter) {
    return letter < U' ' || letter == 0x7F;
}

}  // namespace

EditBox::EditBox(Size size) : label_(make<Label>()), caret_(make<ColorLayer>()) {
    setAnchorPoint({0.5f, 0.5f});
    setClipping(true);
    setCascadeOpacity(true);
    label_->setAnchorPoint({0, 0.5f});
    caret_->setVisible(false);
    addChild(label_);
    addChild(caret_);
    // Runs `refresh`, which uses both children, so they must exist by now.
    setContentSize(size);
    scheduleUpdate();
    director().input().listen(this, {.touchBegan = [this](const Touch& touch) { return focusAt(touch.location); }});
}

bool EditBox::focusAt(Vec2 worldPoint) {
    const Rect box{{}, getContentSize()};
    // An empty box cannot be tapped, though `focus` still works on it.
    if (box.isEmpty() || !isVisibleInTree() || !box.contains(toLocal(worldPoint))) return false;
    focus();
    return true;
}

void EditBox::setFont(const std::string& path, float size) {
    label_->setFont(path, size);
    refresh();
}

void EditBox::setFontColor(Color3B color) {
    label_->setColor(color);
    caret_->setColor(color);
}

void EditBox::setPlaceholder(const std::string& text) {
    placeholder_ = text;
    refresh();
}

void EditBox::setText(const std::string& text) {
    std::u32string letters = decodeUtf8(text);
    std::erase_if(letters, isControl);
    if (maxLength_ > 0) letters = letters.substr(0, maxLength_);
    text_ = encodeUtf8(letters);
    composition_.clear();
    refresh();
}

void EditBox::setContentSize(Size size) {
    Node::setContentSize(size);
    refresh();
}

void EditBox::focus() {
    director().input().setFocus(this);
    caretSeconds_ = 0;
}

bool EditBox::hasFocus() const {
    return director().input().focus() == this;
}

void EditBox::insert(const std::string& text) {
    std::string typed = text;
    for (char& letter : typed) {
        // Works on bytes: those of a multi-byte UTF-8 letter are all above 0x7F, so none is
        // mistaken for a to z.
        if (allCapitals_ && letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    // The cut is made at the end, so a full box drops what was typed last.
    setText(text_ + typed);
}

void EditBox::compose(const std::string& text) {
    composition_ = text;
    refresh();
}

void EditBox::eraseLast() {
    // Decoded first, so that a whole character goes and not one byte of it.
    std::u32string letters = decodeUtf8(text_);
    if (!letters.empty()) letters.pop_back();
    setText(encodeUtf8(letters));
}

void EditBox::submit() {
    // Calls a copy, so the callback may replace `returnCallback_` while it runs.
    if (const auto callback = returnCallback_) callback();
}

void EditBox::update(float dt) {
    caretSeconds_ = std::fmod(caretSeconds_ + dt, kCaretBlinkSeconds);
    caret_->setVisible(hasFocus() && caretSeconds_ < kCaretBlinkSeconds / 2);
}

void EditBox::onExit() {
    if (hasFocus()) director().input().setFocus(nullptr);
}

void EditBox::refresh() {
    const std::string shown = text_ + composition_;
    label_->setString(shown.empty() ? placeholder_ : shown);
    label_->setOpacity(shown.empty() ? kPlaceholderOpacity : 255);

    // A text longer than the box slides left, so that its end stays in view.
    const Size box = getContentSize();
    // The caret stands at the start of a placeholder, not behind it.
    const float textWidth = shown.empty() ? 0 : label_->getContentSize().width;
    // In a box 100 wide, a text of 120 gets min(5, -25) = -25 and ends at 95.
    const float left = std::min(kPaddingPoints, box.width - kPaddingPoints - textWidth);
    label_->setPosition(left, box.height / 2);
    caret_->setContentSize({kCaretWidthPoints, label_->getFontSize()});
    caret_->setPosition(left + textWidth, (box.height - label_->getFontSize()) / 2);
    caretSeconds_ = 0;
}

}  // namespace engine

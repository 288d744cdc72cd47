// The two kinds of label that an object can show.

#include "nodes/talk_text_label.h"
#include "ui/tagged_text.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kUsualLineSpacing = 1.5f;

// The fallback is cut to a whole number: a text size of 25 with no height of its own gives 37, not
// 37.5.
float lineHeightOf(const VLUiObjectData& data) {
    return data.textHeight > 0 ? data.textHeight : static_cast<int>(data.textSize * kUsualLineSpacing);
}

/// Moves each line across its page: by none of the room left for 0, by all of it for 1.
void alignLines(const TalkTextLabel& label, float share) {
    for (const TalkTextPage& page : label.getPages()) {
        for (TextAdvance* line : page.lines) {
            // On a page 300 wide, a line of 200 moves to 50 for a share of 0.5 and to 100 for 1.
            line->setPositionX((page.size.width - line->getContentSize().width) * share);
        }
    }
}

}  // namespace

void VLUiObject::buildText() {
    if (data_.texts.empty()) return;
    const TextOptions options{.fontSize = data_.textSize,
                              .color = data_.color,
                              .anchor = data_.anchor,
                              .dimensions = data_.boxSize,
                              .horizontal = static_cast<engine::HAlign>(data_.textHAlignment),
                              .vertical = static_cast<engine::VAlign>(data_.textVAlignment),
                              .outlineSize = data_.strokeSize,
                              .outlineColor = data_.strokeColor};
    TextAdvance* label = TextAdvance::create(uiManager().convertDataWithText(getText(0), getText(1)), options);
    if (!label) return;
    label->setShrinksToFit(true);
    applyLooks(*label);
    if (data_.textShadowOffset != engine::Vec2{}) label->setShadow(data_.textShadowColor, data_.textShadowOffset);
    if (data_.textGlow) label->setGlow(data_.textGlowColor);
    setDisplay(label);
}

void VLUiObject::buildDynamicText() {
    if (data_.texts.empty()) return;
    // Created empty and filled by showTalkText, so that the first text takes the same path through
    // fitting and alignment as a later change.
    auto* label =
        TalkTextLabel::create("", data_.textSize, lineHeightOf(data_), data_.boxSize.width, data_.boxSize.height);
    if (!label) return;
    label->setAnchorPoint(vell_graphics::getAnchorToAnchorPoint(data_.anchor));
    showTalkText(*label, uiManager().convertDataWithText(getText(0), getText(1)));
    setDisplay(label);
}

void VLUiObject::showTalkText(TalkTextLabel& label, const std::string& text) {
    // Kept as it came, tags and all and before fitting, because setString compares against it,
    // addString appends to it and getShownText strips it.
    talkText_ = text;
    const tagged_text::Fit fit = tagged_text::fit(text, data_.textSize, lineHeightOf(data_), data_.boxSize);
    // The limits grow by as much as the final scale shrinks: a box 200 wide at a fit of 0.5 is
    // laid out 400 wide, and setScale below brings it back to 200 for a scaleX of 1.
    label.setLimits(data_.boxSize.width / fit.scale, data_.boxSize.height / fit.scale);
    label.setString("");
    // White is what a record holds when it states no colour.
    if (data_.color != engine::kWhite) label.setLabelColor(data_.color);
    label.addString(fit.text);
    label.setVisibleToLength(label.getLabelLength());
    // Needs the pages that addString has just laid out. Alignments 0, 1 and 2 become shares of 0,
    // 0.5 and 1.
    alignLines(label, data_.textHAlignment / 2.0f);
    applyLooks(label);
    label.setScale(data_.scaleX * fit.scale, data_.scaleY * fit.scale);
}

void VLUiObject::setString(const std::string& text) {
    if (TextAdvance* label = getTextAdvance()) label->setString(text);
    // Several screens set their texts anew every frame, and a dynamic text is laid out letter by letter.
    if (TalkTextLabel* label = getDynamicTextAdvance(); label && text != talkText_) showTalkText(*label, text);
}

// Lays the whole joined text out again, since the fit may change with its length. A plain label is
// left as it is.
void VLUiObject::addString(const std::string& text) {
    if (TalkTextLabel* label = getDynamicTextAdvance()) showTalkText(*label, talkText_ + text);
}

std::string VLUiObject::getString() const {
    const TextAdvance* label = getTextAdvance();
    return label ? label->getString() : "";
}

std::string VLUiObject::getShownText() const {
    return getDynamicTextAdvance() ? tagged_text::withoutTags(talkText_) : getString();
}

void VLUiObject::setStringColor(engine::Color3B color) {
    if (TextAdvance* label = getTextAdvance()) label->setTextColor(engine::withAlpha(color));
}

TextAdvance* VLUiObject::getTextAdvance() const {
    return getChildByTag<TextAdvance>(kDisplayTag);
}

// Looks under the same tag as getTextAdvance, so the type asked for is what tells the two kinds of
// label apart.
TalkTextLabel* VLUiObject::getDynamicTextAdvance() const {
    return getChildByTag<TalkTextLabel>(kDisplayTag);
}

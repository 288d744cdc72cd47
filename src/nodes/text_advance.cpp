/*
 * Makes labels in the game's font and animates numbers on them by rewriting their text. create
 * sets the font first, gives null if that fails, and only then applies the remaining options. A
 * label works in one of two modes: normally its opacity is that of the whole, but with letter
 * colours on it is multiplied into the single letters, so that some can stay hidden.
 */
#include "nodes/text_advance.h"

#include <algorithm>

#include "core/number_text.h"
#include "nodes/vell_node.h"

using engine::withAlpha;

namespace {

constexpr char kNumberAnimationKey[] = "update_number";

/// In single precision, but never past either end, which the rounding of huge amounts could cause.
int64_t countedValue(int64_t start, int64_t end, float elapsed, float seconds) {
    // The difference is taken in long double, because subtracting two distant int64_t values could
    // overflow.
    const auto distance = static_cast<float>(static_cast<long double>(end) - start);
    // From 100 to 200 in 2 seconds, after 0.5 seconds: 100 + 0.5 * 100 / 2 = 125.
    const long double value = static_cast<float>(start) + elapsed * distance / seconds;
    // The bounds are sorted because a count may run downwards, with start above end.
    return static_cast<int64_t>(std::clamp<long double>(value, std::min(start, end), std::max(start, end)));
}

}  // namespace

TextAdvance* TextAdvance::create(const std::string& text, const TextOptions& options) {
    auto* label = engine::make<TextAdvance>();
    const auto fontSize = static_cast<float>(options.fontSize);
    if (!label->initWithString(text, kGameFontPath, fontSize, options.dimensions, options.horizontal,
                               options.vertical)) {
        return nullptr;
    }
    label->setPosition(options.position);
    label->setAnchorPoint(vell_graphics::getAnchorToAnchorPoint(options.anchor));
    label->setTextColor(withAlpha(options.color));
    label->setOutline(options.outlineColor, options.outlineSize);
    enableCascade(*label);
    return label;
}

bool TextAdvance::initWithString(const std::string& text, const std::string& fontPath, float fontSize,
                                 engine::Size dimensions, engine::HAlign horizontal, engine::VAlign vertical) {
    if (!setFont(fontPath, fontSize)) return false;
    setDimensions(dimensions);
    setAlignment(horizontal, vertical);
    setString(text);
    return true;
}

void TextAdvance::addString(const std::string& text) {
    setString(getString() + text);
}

void TextAdvance::setShadow(engine::Color3B color, engine::Vec2 offset) {
    Label::setShadow(withAlpha(color), offset);
}

void TextAdvance::setOutline(engine::Color3B color, int size) {
    // A size below 1 asks for no outline at all and is passed to clearEffects.
    if (size < 1) return clearEffects();
    Label::setOutline(withAlpha(color), static_cast<float>(size));
}

void TextAdvance::setGlow(engine::Color3B color) {
    Label::setGlow(withAlpha(color));
}

void TextAdvance::runNumberAnimation(float seconds, int64_t start, int64_t end, const std::string& tenThousands,
                                     const std::string& hundredMillions) {
    // When animations are disabled the text is left as it was; the end value is not written
    // either.
    if (getRunNumberAnimationDisable()) return;
    // The callback owns copies of the arguments and its own elapsed time, so it does not depend on
    // the caller's strings.
    schedule(kNumberAnimationKey, [=, this, elapsed = 0.0f](float dt) mutable {
        elapsed += dt;
        // The last step shows end itself, free of rounding. With seconds at 0 or below, the first
        // call does so at once and the division is never reached.
        const int64_t value = elapsed < seconds ? countedValue(start, end, elapsed, seconds) : end;
        setString(getSimpleNumber() ? vell_util::getSimpleNumberValue(value, tenThousands, hundredMillions)
                                    : std::to_string(value));
        // Comes last, so that nothing captured is read once the callback has been taken off the
        // schedule.
        if (elapsed >= seconds) unschedule(kNumberAnimationKey);
    });
}

void TextAdvance::setUseLetterColor(bool use) {
    // Remembered here as well because setOpacity picks its mode by it.
    useLetterColor_ = use;
    setLettersKeepColor(use);
}

engine::Node* TextAdvance::getLastLetter() {
    return getLetter(getLetterCount() - 1);
}

void TextAdvance::setOpacity(uint8_t opacity) {
    if (!useLetterColor_) return Label::setOpacity(opacity);
    for (int index = 0; index < getLetterCount(); ++index) {
        // Letters are children tagged by index, and an index without a node is skipped. Calls add
        // up: 128 turns 255 into 128, and a second 128 makes it 64. A later 255 changes nothing,
        // so it does not bring a faded letter back.
        if (Node* letter = getChildByTag(index))
            letter->setOpacity(static_cast<uint8_t>(opacity * letter->getOpacity() / 255));
    }
}

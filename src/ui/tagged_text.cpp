/*
 * Breaks a tagged text into lines between words and looks for the largest scale at which it stays
 * inside a box. fit tries one scale after another, and wrap sets the line breaks for each,
 * measuring with a label that is given the text without its tags. Tags therefore take no width but
 * stay in the result.
 */
#include "ui/tagged_text.h"

#include <algorithm>

#include "core/text.h"
#include "nodes/text_advance.h"

namespace tagged_text {
namespace {

constexpr int kSmallestPercent = 50;
constexpr int kPercentStep = 5;

/// The size of the tag that starts there; 0 when none does.
std::size_t tagSizeAt(std::string_view text, std::size_t at) {
    const std::size_t close = text[at] == '<' ? text.find('>', at) : text.npos;
    // A '<' that no '>' follows is no tag and counts as an ordinary character.
    return close == text.npos ? 0 : close + 1 - at;
}

/// The first blank or line break from `at` on that is not inside a tag, or the text's size.
std::size_t endOfWord(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] != ' ' && text[at] != '\n') at += std::max<std::size_t>(tagSizeAt(text, at), 1);
    return at;
}

float widthOf(std::string_view line, engine::Label& ruler) {
    ruler.setString(withoutTags(line));
    return ruler.getContentSize().width;
}

/// Answers false when some word is wider than a line by itself.
bool wrap(std::string& text, float width, engine::Label& ruler) {
    const auto fits = [&](std::size_t from, std::size_t to) {
        return widthOf(std::string_view(text).substr(from, to - from), ruler) <= width;
    };
    bool wordsFit = true;
    for (std::size_t lineStart = 0, wordStart = 0; wordStart < text.size();) {
        const std::size_t wordEnd = endOfWord(text, wordStart);
        if (!fits(lineStart, wordEnd)) {
            // The blank before the word becomes the break, so the text keeps its length and the
            // indexes stay valid. If five letters fit, "aa bb cc" becomes "aa bb\ncc".
            if (wordStart > lineStart) text[wordStart - 1] = '\n';
            lineStart = wordStart;
            wordsFit = wordsFit && fits(wordStart, wordEnd);
        }
        wordStart = wordEnd + 1;
        // At the end of the text wordEnd equals its size, where a std::string may still be read
        // and gives a null character.
        if (text[wordEnd] == '\n') lineStart = wordStart;
    }
    return wordsFit;
}

}  // namespace

Fit fit(const std::string& text, int fontSize, float lineHeight, engine::Size box) {
    engine::Label* ruler = box.width > 0 ? TextAdvance::create("", {.fontSize = fontSize}) : nullptr;
    if (!ruler) return {text};
    Fit attempt;
    for (int percent = 100; percent >= kSmallestPercent; percent -= kPercentStep) {
        // Each try starts from the original text, because wrap has overwritten blanks for the
        // previous width.
        attempt = {vell_util::replaceString(text, "<return>", "\n"), percent / 100.0f};
        // The ruler measures unscaled, so the box grows instead: 300 wide at scale 0.75 has room
        // for 400.
        const bool wordsFit = wrap(attempt.text, box.width / attempt.scale, *ruler);
        const float height = (std::ranges::count(attempt.text, '\n') + 1) * lineHeight;
        if (box.height <= 0 || (wordsFit && height <= box.height / attempt.scale)) break;
    }
    return attempt;
}

std::string withoutTags(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t tagSize = tagSizeAt(text, at);
        if (tagSize == 0) plain += text[at++];
        at += tagSize;
    }
    return plain;
}

}  // namespace tagged_text

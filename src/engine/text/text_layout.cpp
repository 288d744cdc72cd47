#include "engine/text/text_layout.h"

#include <algorithm>

namespace engine {
namespace {

struct Line {
    size_t end = 0;  ///< One past its last letter, counting the blank or line break that ends it.
    float width = 0;
    bool splitsWord = false;
};

/// Scripts written without blanks, where a line may end after any letter.
bool isIdeographic(char32_t letter) {
    return (letter >= 0x2E80 && letter <= 0x9FFF) || (letter >= 0xFF00 && letter <= 0xFFEF);
}

bool mayBreakAfter(char32_t letter) {
    return letter == U' ' || letter == U'-' || isIdeographic(letter);
}

std::vector<float> measure(std::u32string_view text, const TextMetrics& metrics) {
    std::vector<float> advances(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] >= U' ') advances[i] = metrics.advance(text[i], i + 1 < text.size() ? text[i + 1] : 0);
    }
    return advances;
}

/// The longest line from `begin` that fits; it always takes a letter. Blanks at a wrap hang over the edge.
Line fitLine(std::u32string_view text, const std::vector<float>& advances, size_t begin, float maxWidth) {
    Line atLastBreak;
    float width = 0;
    float inkWidth = 0;
    for (size_t i = begin; i < text.size(); ++i) {
        if (text[i] == U'\n') return {i + 1, width};
        const bool isBlank = text[i] == U' ';
        if (maxWidth > 0 && i > begin && !isBlank && width + advances[i] > maxWidth) {
            return atLastBreak.end > 0 ? atLastBreak : Line{i, width, true};
        }
        width += advances[i];
        if (!isBlank) inkWidth = width;
        if (mayBreakAfter(text[i])) atLastBreak = {i + 1, inkWidth};
    }
    return {text.size(), width};
}

std::vector<Line> breakLines(std::u32string_view text, const std::vector<float>& advances, float maxWidth) {
    std::vector<Line> lines;
    for (size_t begin = 0; begin < text.size(); begin = lines.back().end) {
        lines.push_back(fitLine(text, advances, begin, maxWidth));
    }
    if (text.ends_with(U'\n')) lines.push_back({text.size()});
    return lines;
}

/// How much of the spare room goes before the text: none, half or all.
template <class Align>
float lead(Align align, float spareRoom) {
    return spareRoom * static_cast<float>(align) / 2;
}

}  // namespace

TextLayout layOutText(std::u32string_view text, const TextMetrics& metrics, const TextBox& box) {
    const std::vector<float> advances = measure(text, metrics);
    const std::vector<Line> lines = breakLines(text, advances, box.size.width);
    Size needed{0, metrics.lineHeight * static_cast<float>(lines.size())};
    for (const Line& line : lines) needed.width = std::max(needed.width, std::ceil(line.width));

    TextLayout layout{.size = {box.size.width > 0 ? box.size.width : needed.width,
                               box.size.height > 0 ? box.size.height : needed.height},
                      .lineCount = static_cast<int>(lines.size())};
    const bool breaksWell = box.maySplitWords || std::ranges::none_of(lines, &Line::splitsWord);
    layout.fits = needed.height <= layout.size.height && breaksWell;
    Vec2 pen{0, layout.size.height - lead(box.vertical, layout.size.height - needed.height) - metrics.ascent};
    for (const Line& line : lines) {
        pen.x = lead(box.horizontal, layout.size.width - line.width);
        for (size_t i = layout.letters.size(); i < line.end; ++i) {
            layout.letters.push_back({text[i], pen});
            pen.x += advances[i];
        }
        pen.y -= metrics.lineHeight;
    }
    return layout;
}

}  // namespace engine

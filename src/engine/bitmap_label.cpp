/*
 * Parses a text font file into a table of glyphs and a page texture, lays the string out by the
 * glyphs' advances, and draws one textured rectangle for each laid-out letter. The font must be
 * loaded before the string is set, because the layout takes its line height and advances from it.
 * Loading another font does not redo the layout; setting the string again does.
 */
#include "engine/bitmap_label.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/missing.h"
#include "engine/renderer.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

/// What follows " name=" in a line such as `char id=65 x=0`; empty when the line lacks the field.
std::string_view field(std::string_view line, const std::string& name) {
    // The space and the equals sign pin down the whole name, so "x" does not match "xoffset=3".
    const std::string mark = " " + name + "=";
    const size_t place = line.find(mark);
    return place == std::string_view::npos ? std::string_view() : line.substr(place + mark.size());
}

int wholeNumber(std::string_view line, const std::string& name) {
    const std::string_view text = field(line, name);
    int value = 0;
    // The view runs on to the end of the line, but parsing stops at the first character that is no
    // digit: "65 x=0" gives 65. A missing field leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

float number(std::string_view line, const std::string& name) {
    return static_cast<float>(wholeNumber(line, name));
}

std::string_view quotedText(std::string_view line, const std::string& name) {
    const std::string_view text = field(line, name);
    // Cuts at the closing quote, so names may contain spaces. For "a.png" in quotes the closing
    // one is at 6, which leaves 5 characters.
    return text.starts_with('"') ? text.substr(1, text.find('"', 1) - 1) : std::string_view();
}

}  // namespace

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fontPath) {
    BitmapLabel* label = make<BitmapLabel>();
    if (!label->loadFont(fontPath)) return nullptr;
    label->setAnchorPoint({0.5f, 0.5f});
    label->setString(text);
    return label;
}

bool BitmapLabel::loadFont(const std::string& path) {
    // The old font goes first, so after a failed load there is no page and draw() does nothing.
    page_ = nullptr;
    glyphs_.clear();
    std::istringstream lines{std::string(asText(readFile(path).value_or(Bytes{})))};
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("common ")) {
            lineHeight_ = number(line, "lineHeight");
        } else if (line.starts_with("page ")) {
            // The picture is sought beside the font file: "fonts/a.fnt" naming "a.png" loads
            // "fonts/a.png".
            page_ = director().textures().load(std::filesystem::path(path).replace_filename(quotedText(line, "file")));
        } else if (line.starts_with("char ")) {
            glyphs_[wholeNumber(line, "id")] = {
                .source = {{number(line, "x"), number(line, "y")}, {number(line, "width"), number(line, "height")}},
                .offset = {number(line, "xoffset"), number(line, "yoffset")},
                .advance = number(line, "xadvance")};
        }
    }
    if (!page_) reportMissing("font", path);
    return page_ != nullptr;
}

void BitmapLabel::setString(const std::string& text) {
    // A letter the font lacks gets an empty glyph here, with no width and no picture.
    const auto advance = [this](char32_t letter, char32_t) { return glyphs_[letter].advance; };
    text_ = text;
    layout_ = layOutText(decodeUtf8(text), {.lineHeight = lineHeight_, .ascent = 0, .advance = advance}, {});
    setContentSize(layout_.size);
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
    if (!page_) return;
    for (const auto& [code, pen] : layout_.letters) {
        const Glyph& glyph = glyphs_[code];
        // The pen is at the top of the line and y grows upward, while the rectangle starts at its
        // lower edge: pen 40, offset 5 and height 20 give 15.
        const Vec2 corner{pen.x + glyph.offset.x, pen.y - glyph.offset.y - glyph.source.size.height};
        renderer.drawRect({page_.get(), kNormalBlend, getShader().get()}, state.toWorld, {corner, glyph.source.size},
                          glyph.source, state.tint);
    }
}

}  // namespace engine

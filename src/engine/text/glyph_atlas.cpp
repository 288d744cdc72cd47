/*
 * Packs glyph pictures side by side in rows on square pages. A glyph's first request rasterises
 * it, makes room and writes it at the cursor, which is column_ and rowTop_; later requests find
 * the stored entry. New glyphs go onto the last page.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSidePixels = 1024;

Vec2 pixelPoint(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::glyph(Typeface& typeface, char32_t letter, const GlyphStyle& style) {
    const auto [entry, isNew] = glyphs_.try_emplace({letter, style, &typeface});
    // Blank and oversized glyphs are stored too, without a page, so they are not rasterised again.
    if (isNew) entry->second = pack(typeface.rasterize(letter, style));
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::pack(const GlyphPicture& picture) {
    const Image& image = picture.image;
    if (image.pixels.empty() || std::max(image.width, image.height) > kPageSidePixels) return {};
    // This may move the cursor or add a page, so it comes before both are used.
    makeRoom(image.width, image.height);
    pages_.back()->write(column_, rowTop_, image);
    const Size size{static_cast<float>(image.width), static_cast<float>(image.height)};
    const Glyph glyph{pages_.back().get(),
                      {pixelPoint(column_, rowTop_), size},
                      pixelPoint(picture.left, picture.top - image.height)};
    column_ += image.width;
    rowHeight_ = std::max(rowHeight_, image.height);
    return glyph;
}

void GlyphAtlas::makeRoom(int width, int height) {
    // Wrapping comes before the page test, which needs the new rowTop_. At column 1000, a width of
    // 30 would end at 1030, past 1024, and starts a row.
    if (column_ + width > kPageSidePixels) {
        rowTop_ += rowHeight_;
        column_ = rowHeight_ = 0;
    }
    if (pages_.empty() || rowTop_ + height > kPageSidePixels) {
        pages_.push_back(std::make_shared<Texture>(Image::filled(kPageSidePixels, kPageSidePixels, {0, 0, 0, 0})));
        column_ = rowTop_ = rowHeight_ = 0;
    }
}

}  // namespace engine

#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/text/typeface.h"
#include "engine/texture.h"

namespace engine {

/// Glyphs, rasterised at first use and packed in rows onto shared pages, so that most text is one batch.
class GlyphAtlas {
public:
    struct Glyph {
        const Texture* page = nullptr;  ///< Null when there is nothing to draw.
        Rect source;
        Vec2 corner;  ///< From the pen to the lower-left corner, in pixels.
    };

    /// The typeface must outlive the atlas.
    const Glyph& glyph(Typeface& typeface, char32_t letter, const GlyphStyle& style);
    size_t pageCount() const { return pages_.size(); }

private:
    Glyph pack(const GlyphPicture& picture);
    void makeRoom(int width, int height);

    std::map<std::tuple<char32_t, GlyphStyle, const Typeface*>, Glyph> glyphs_;
    std::vector<TexturePtr> pages_;
    int column_ = 0;
    int rowTop_ = 0;
    int rowHeight_ = 0;
};

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/text/typeface.h"

namespace engine {

/// A typeface with the typefaces that stand in for the letters it lacks.
class Font {
public:
    /// The font's own typeface comes first.
    explicit Font(std::vector<std::shared_ptr<Typeface>> typefaces) : typefaces_(std::move(typefaces)) {}

    TextMetrics metrics(float size);
    /// The first typeface that has the letter; the font's own when none has.
    Typeface& typefaceFor(char32_t letter) const;

private:
    float advanceInEms(char32_t letter, char32_t next);

    std::vector<std::shared_ptr<Typeface>> typefaces_;
    std::unordered_map<uint64_t, float> advances_;
};

/// The loaded fonts, and the atlas of their rasterised glyphs.
class FontCache {
public:
    /// Null (and reported as missing) when the file cannot be read as a font.
    std::shared_ptr<Font> load(const std::string& path);

    GlyphAtlas& atlas() { return atlas_; }
    /// Starts the atlas afresh when the resolution has changed or it has grown large.
    void beginFrame(float pixelsPerPoint);

private:
    std::shared_ptr<Typeface> typeface(const std::string& path);

    std::map<std::string, std::shared_ptr<Typeface>> typefaces_;
    std::map<std::string, std::shared_ptr<Font>> fonts_;
    GlyphAtlas atlas_;
    float pixelsPerPoint_ = 1;
};

}  // namespace engine

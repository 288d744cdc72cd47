#pragma once

#include <compare>
#include <memory>

#include "engine/bytes.h"
#include "engine/image.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// Which picture of a letter is wanted. Lengths are in 64ths of a pixel.
struct GlyphStyle {
    int size = 0;
    int shift = 0;   ///< How far the pen lies to the right of a pixel's edge.
    int spread = 0;  ///< How much the shape is fattened all round.
    bool blurred = false;

    auto operator<=>(const GlyphStyle&) const = default;
};

struct GlyphPicture {
    Image image;   ///< White, with the shape in its alpha; empty for a blank.
    int left = 0;  ///< From the pen to the picture's left edge, in pixels.
    int top = 0;   ///< From the baseline up to its top edge.
};

/// One TrueType file. Its measures are in ems and unhinted, so that a layout holds at every resolution.
class Typeface {
public:
    /// Null when the bytes are no scalable font.
    static std::shared_ptr<Typeface> open(Bytes file);
    Typeface() = default;
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    float ascent() const;
    float lineHeight() const;
    bool has(char32_t letter) const;
    /// With the pair's kerning.
    float advance(char32_t letter, char32_t next) const;
    GlyphPicture rasterize(char32_t letter, const GlyphStyle& style);

private:
    float toEms(long fontUnits) const;

    Bytes file_;  ///< FreeType reads from it for as long as the face is open.
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
};

}  // namespace engine

/*
 * Reads a font file through FreeType, measures its letters and turns them into pictures. Measures
 * come straight from the font's own units and do not depend on the size that rasterize sets on the
 * face. A picture starts as an outline, which is shifted, fattened if wanted, rendered to coverage
 * and copied into an image with a clear margin, then perhaps blurred. Each typeface owns its own
 * FreeType library along with the file's bytes.
 */
#include "engine/text/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kSubpixels = 64;
constexpr Color4B kClearWhite = withAlpha(kWhite, 0);

using GlyphPtr = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

/// Runs a FreeType function that replaces a glyph on success and leaves it alone on failure.
template <class Change>
bool replace(GlyphPtr& glyph, Change change) {
    // The pointer gives up the glyph during the call, because on success FreeType destroys the old
    // one. Whichever glyph is left in raw, old or new, is then owned again.
    FT_Glyph raw = glyph.release();
    const FT_Error error = change(&raw);
    glyph.reset(raw);
    return error == 0;
}

void fatten(GlyphPtr& glyph, int radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The false asks for the outer border, so the shape grows instead of becoming a hollow line.
    // If stroking fails, the glyph stays as it was.
    replace(glyph, [&](FT_Glyph* raw) { return FT_Glyph_StrokeBorder(raw, stroker, false, true); });
    FT_Stroker_Done(stroker);
}

GlyphPicture toPicture(const FT_BitmapGlyphRec& glyph, int margin) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0) return {};
    Image image = Image::filled(width + 2 * margin, height + 2 * margin, kClearWhite);
    for (int row = 0; row < height; ++row) {
        // Rows are pitch bytes apart, which may differ from the width.
        const unsigned char* coverage = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
        for (int column = 0; column < width; ++column) image.at(column + margin, row + margin).a = coverage[column];
    }
    // The margin moves the left edge left and the top edge up, so the shape keeps its place
    // relative to the pen.
    return {std::move(image), glyph.left - margin, glyph.top + margin};
}

/// Averages along the rows and swaps rows for columns, so that two calls blur both ways.
Image blurRowsAndTranspose(const Image& image, int radius) {
    Image result = Image::filled(image.height, image.width, kClearWhite);
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            int sum = 0;
            const int last = std::min(column + radius, image.width - 1);
            for (int x = std::max(column - radius, 0); x <= last; ++x) sum += image.at(x, row).a;
            // The divisor stays the full window even where the image's edge cuts it short, so
            // pixels outside count as clear. With radius 1, alphas 0, 255, 255 give 85 in the
            // first column and 170 in the second.
            result.at(row, column).a = static_cast<uint8_t>(sum / (2 * radius + 1));
        }
    }
    return result;
}

}  // namespace

std::shared_ptr<Typeface> Typeface::open(Bytes file) {
    auto typeface = std::make_shared<Typeface>();
    // The bytes move to their final owner before their address is taken, since FreeType does not
    // copy them.
    typeface->file_ = std::move(file);
    const auto* data = reinterpret_cast<const FT_Byte*>(typeface->file_.data());
    const auto size = static_cast<FT_Long>(typeface->file_.size());
    const bool opened = size > 0 && FT_Init_FreeType(&typeface->library_) == 0 &&
                        FT_New_Memory_Face(typeface->library_, data, size, 0, &typeface->face_) == 0;
    // On failure the typeface is dropped here, and its destructor closes whatever was opened.
    return opened && FT_IS_SCALABLE(typeface->face_) ? typeface : nullptr;
}

Typeface::~Typeface() {
    if (library_) FT_Done_FreeType(library_);  // It closes the face too.
}

float Typeface::toEms(long fontUnits) const {
    return static_cast<float>(fontUnits) / face_->units_per_EM;
}

float Typeface::ascent() const {
    return toEms(face_->ascender);
}

float Typeface::lineHeight() const {
    // The descender is normally negative, so subtracting it adds the part below the baseline: 1900
    // and -500 at 2048 units an em make about 1.17.
    return toEms(face_->ascender - face_->descender);
}

bool Typeface::has(char32_t letter) const {
    return FT_Get_Char_Index(face_, letter) != 0;
}

float Typeface::advance(char32_t letter, char32_t next) const {
    const FT_UInt index = FT_Get_Char_Index(face_, letter);
    FT_Fixed width = 0;
    FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &width);
    FT_Vector kerning{};
    // Unscaled kerning is in font units like the advance above, so the two can be added.
    FT_Get_Kerning(face_, index, FT_Get_Char_Index(face_, next), FT_KERNING_UNSCALED, &kerning);
    return toEms(width + kerning.x);
}

GlyphPicture Typeface::rasterize(char32_t letter, const GlyphStyle& style) {
    FT_Glyph raw = nullptr;
    // Light hinting snaps to pixel rows only, which sharpens small text and leaves the advances true.
    if (FT_Set_Char_Size(face_, 0, style.size, 0, 0) != 0 ||
        FT_Load_Char(face_, letter, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    FT_Outline_Translate(&face_->glyph->outline, style.shift, 0);
    // Takes a copy out of the face's slot, which the next letter loaded will overwrite.
    if (FT_Get_Glyph(face_->glyph, &raw) != 0) return {};
    GlyphPtr glyph(raw, FT_Done_Glyph);
    if (style.spread > 0) fatten(glyph, style.spread);
    if (!replace(glyph, [](FT_Glyph* g) { return FT_Glyph_To_Bitmap(g, FT_RENDER_MODE_NORMAL, nullptr, true); }))
        return {};

    // The spread is in 64ths, so 128 blurs by 2 pixels, and anything under 64 still blurs by 1.
    // The margin is one pixel wider than the blur reaches, so a clear edge remains.
    const int blurRadius = style.blurred ? std::max(style.spread / kSubpixels, 1) : 0;
    // The clear margin keeps filtering from reaching the neighbours in the atlas.
    GlyphPicture picture = toPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph.get()), 1 + blurRadius);
    if (style.blurred)
        picture.image = blurRowsAndTranspose(blurRowsAndTranspose(picture.image, blurRadius), blurRadius);
    return picture;
}

}  // namespace engine

/*
 * Picks a typeface for each letter, measures text with it and keeps fonts between frames.
 * FontCache opens typefaces by path and joins each font's own with the fallbacks; Font then
 * answers the text layout's questions about them. Fonts share the fallback typefaces through the
 * cache.
 */
#include "engine/text/font.h"

#include <array>

#include "engine/files.h"
#include "engine/missing.h"

namespace engine {
namespace {

/// Asked in this order; one that is absent is passed over.
constexpr std::array kFallbackPaths{"fonts/fallback.ttf", "fonts/fallback_cjk.ttf"};
constexpr size_t kMaxAtlasPages = 8;

}  // namespace

// The returned advance function calls back into this font, so it must not outlive it. Advances
// stay unrounded.
TextMetrics Font::metrics(float size) {
    const Typeface& own = *typefaces_.front();
    return {.lineHeight = std::round(own.lineHeight() * size),
            .ascent = std::round(own.ascent() * size),
            .advance = [this, size](char32_t letter, char32_t next) { return advanceInEms(letter, next) * size; }};
}

Typeface& Font::typefaceFor(char32_t letter) const {
    for (const auto& typeface : typefaces_) {
        if (typeface->has(letter)) return *typeface;
    }
    return *typefaces_.front();
}

float Font::advanceInEms(char32_t letter, char32_t next) {
    // Kept in ems, so one entry for a pair of letters serves every size: 0.5 em is 10 points at
    // size 20.
    const auto [entry, isNew] = advances_.try_emplace(uint64_t{letter} << 32 | next);
    if (isNew) entry->second = typefaceFor(letter).advance(letter, next);
    return entry->second;
}

std::shared_ptr<Font> FontCache::load(const std::string& path) {
    if (const auto cached = fonts_.find(path); cached != fonts_.end()) return cached->second;
    std::vector typefaces{typeface(path)};
    if (!typefaces.front()) {
        reportMissing("font", path);
        return nullptr;
    }
    for (const char* fallbackPath : kFallbackPaths) {
        if (auto fallback = typeface(fallbackPath)) typefaces.push_back(std::move(fallback));
    }
    return fonts_[path] = std::make_shared<Font>(std::move(typefaces));
}

std::shared_ptr<Typeface> FontCache::typeface(const std::string& path) {
    auto& typeface = typefaces_[path];
    // A file that failed to open leaves null in the map, so the next request reads it again.
    if (!typeface) typeface = Typeface::open(readFile(path).value_or(Bytes{}));
    return typeface;
}

void FontCache::beginFrame(float pixelsPerPoint) {
    // A new atlas ends the glyph references and page pointers that the old one gave out.
    if (pixelsPerPoint != pixelsPerPoint_ || atlas_.pageCount() > kMaxAtlasPages) atlas_ = {};
    pixelsPerPoint_ = pixelsPerPoint;
}

}  // namespace engine

/*
 * Holds pictures as premultiplied pixels for the renderer and caches them by name. A texture
 * starts with either an image or the bytes of a file; content() decodes the bytes at the first
 * request for pixels, opacity or ink bounds, and later calls reuse the result. The cache shares
 * ownership with its users, and a sweep drops the textures that nobody else holds.
 */
#include "engine/texture.h"

#include <algorithm>
#include <utility>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/missing.h"

namespace engine {
namespace {

int liveTextures = 0;

/// Answers whether every pixel is opaque.
bool premultiply(Image& image) {
    bool opaque = true;
    for (Color4B *pixel = image.pixels.data(), *end = pixel + image.pixels.size(); pixel != end; ++pixel) {
        // Full alpha leaves the colour unchanged, so such pixels need no work.
        if (pixel->a == 255) continue;
        opaque = false;
        *pixel = pixel->a == 0 ? Color4B{0, 0, 0, 0} : pixel->premultiplied();
    }
    return opaque;
}

// Gives the smallest rectangle around all pixels that are not fully clear, widened by one pixel on
// each side, or an empty one when there are none. Ink in columns 3 to 5 gives left 3 and right 6,
// hence x 2 and width 5. At an edge it may reach outside the image.
Rect findInk(const Image& image) {
    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int row = 0; row < image.height; ++row) {
        const Color4B* line = image.pixels.data() + static_cast<size_t>(row) * image.width;
        int first = 0, end = image.width;
        while (first < end && line[first].a == 0) ++first;
        while (first < end && line[end - 1].a == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, row);
        bottom = row + 1;
    }
    if (bottom == 0) return {};
    // Filtering spreads the ink into the next pixel.
    return {{left - 1.f, top - 1.f}, {right - left + 2.f, bottom - top + 2.f}};
}

PixelFormat settle(PixelFormat format) {
    return format == PixelFormat::Automatic ? PixelFormat::Rgba8888 : format;
}

}  // namespace

// The image has been moved away by the time the other members are set, so they work on pixels,
// which is declared first and therefore filled first.
Texture::Content::Content(Image image)
    : pixels(std::move(image)), inkBounds(findInk(pixels)), opaque(premultiply(pixels)) {}

Texture::Texture(Image image, PixelFormat format)
    : size_{static_cast<float>(image.width), static_cast<float>(image.height)},
      format_(settle(format)),
      content_(std::move(image)) {
    ++liveTextures;
}

Texture::Texture(Bytes file, Size size, PixelFormat format)
    : size_(size), format_(settle(format)), file_(std::move(file)) {
    ++liveTextures;
}

TexturePtr Texture::fromFile(Bytes file, PixelFormat format) {
    // A PNG whose size can be read is accepted without decoding; other files are decoded at once,
    // so damage in them shows here as null.
    if (const std::optional<Size> size = Image::measurePng(file))
        return std::make_shared<Texture>(std::move(file), *size, format);
    std::optional<Image> image = Image::decode(file);
    return image ? std::make_shared<Texture>(std::move(*image), format) : nullptr;
}

Texture::Content& Texture::content() const {
    if (content_) return *content_;
    // The file's bytes are given up whether or not decoding succeeds, since the content set below
    // answers from then on.
    std::optional<Image> image = Image::decode(std::exchange(file_, {}));
    if (image) return content_.emplace(std::move(*image));
    log("A picture is damaged");
    return content_.emplace(Image::filled(static_cast<int>(size_.width), static_cast<int>(size_.height), {0, 0, 0, 0}));
}

Texture::~Texture() {
    --liveTextures;
}

int Texture::liveCount() {
    return liveTextures;
}

void Texture::write(int column, int row, const Image& image) {
    auto& [pixels, inkBounds, opaque] = content();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) pixels.at(column + x, row + y) = image.at(x, y).premultiplied();
    }
    // Both are set to what holds for whatever was written, which spares a new scan of the whole
    // picture.
    opaque = false;
    inkBounds = getRect();
    ++revision_;
}

TexturePtr TextureCache::find(const std::string& key) const {
    const auto entry = textures_.find(key);
    return entry == textures_.end() ? nullptr : entry->second;
}

TexturePtr TextureCache::add(const std::string& key, Image image) {
    // Users of a replaced texture keep theirs; only later lookups get the new one.
    return textures_[key] = std::make_shared<Texture>(std::move(image), defaultFormat_);
}

TexturePtr TextureCache::addFile(const std::string& key, Bytes file) {
    TexturePtr texture = Texture::fromFile(std::move(file), defaultFormat_);
    if (texture) textures_[key] = texture;
    return texture;
}

TexturePtr TextureCache::load(const std::string& path) {
    if (TexturePtr cached = find(path)) return cached;
    // An unreadable file is passed on as empty bytes, so it ends in the same report as a damaged
    // one. Failures are not cached, and the next load tries again.
    if (TexturePtr loaded = addFile(path, readFile(path).value_or(Bytes{}))) return loaded;
    reportMissing("picture", path);
    return nullptr;
}

void TextureCache::remove(const std::string& key) {
    textures_.erase(key);
}

void TextureCache::removeUnused() {
    sweep();
    sweepAtFrameEnd_ = true;
}

void TextureCache::endFrame() {
    // Clearing the flag here makes several requests in one frame share a single late sweep.
    if (std::exchange(sweepAtFrameEnd_, false)) sweep();
}

void TextureCache::sweep() {
    // A count of 1 is the map's own pointer.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine

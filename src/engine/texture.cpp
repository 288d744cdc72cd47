#include "engine/texture.h"

#include <algorithm>
#include <utility>

#include "engine/files.h"
#include "engine/missing.h"

namespace engine {
namespace {

int liveTextures = 0;

/// Answers whether every pixel is opaque.
bool premultiply(Image& image) {
    bool opaque = true;
    for (Color4B *pixel = image.pixels.data(), *end = pixel + image.pixels.size(); pixel != end; ++pixel) {
        if (pixel->a == 255) continue;
        opaque = false;
        *pixel = pixel->a == 0 ? Color4B{0, 0, 0, 0} : pixel->premultiplied();
    }
    return opaque;
}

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

}  // namespace

Texture::Texture(Image image) : pixels_(std::move(image)), inkBounds_(findInk(pixels_)), opaque_(premultiply(pixels_)) {
    ++liveTextures;
}

Texture::~Texture() {
    --liveTextures;
}

int Texture::liveCount() {
    return liveTextures;
}

void Texture::write(int column, int row, const Image& image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) pixels_.at(column + x, row + y) = image.at(x, y).premultiplied();
    }
    opaque_ = false;
    inkBounds_ = getRect();
    ++revision_;
}

TexturePtr TextureCache::find(const std::string& key) const {
    const auto entry = textures_.find(key);
    return entry == textures_.end() ? nullptr : entry->second;
}

TexturePtr TextureCache::add(const std::string& key, Image image) {
    return textures_[key] = std::make_shared<Texture>(std::move(image));
}

TexturePtr TextureCache::load(const std::string& path) {
    if (TexturePtr cached = find(path)) return cached;
    if (auto image = Image::decode(readFile(path).value_or(Bytes{}))) return add(path, std::move(*image));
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
    if (std::exchange(sweepAtFrameEnd_, false)) sweep();
}

void TextureCache::sweep() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine

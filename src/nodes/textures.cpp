/*
 * Turns resource names into cached textures, and those into sprites. A request tries the cache,
 * then the files, then a dummy picture and at last a generated pixel, so a missing picture still
 * gives something to draw. Running out of memory is handled outside that chain, by the single
 * retry in addTextureFromSubPath.
 */
#include "nodes/textures.h"

#include <new>

#include "core/encoded_files.h"
#include "engine/director.h"
#include "engine/missing.h"
#include "nodes/dynamic_sprite_advance.h"

namespace vell_util {
namespace {

constexpr char kDummyPicture[] = "dummy.png";

/// The cache makes its textures in another format while this lives.
class PixelFormatInUse {
public:
    PixelFormatInUse(engine::TextureCache& cache, engine::PixelFormat format)
        : cache_(cache), saved_(cache.getDefaultAlphaPixelFormat()) {
        cache_.setDefaultAlphaPixelFormat(format);
    }
    PixelFormatInUse(const PixelFormatInUse&) = delete;
    PixelFormatInUse& operator=(const PixelFormatInUse&) = delete;
    // Restoring in the destructor also covers a bad_alloc thrown during loading, so the retry does
    // not inherit this format.
    ~PixelFormatInUse() { cache_.setDefaultAlphaPixelFormat(saved_); }

private:
    engine::TextureCache& cache_;
    engine::PixelFormat saved_;
};

engine::TexturePtr loadTexture(const std::string& name, const std::string& encodedFolder,
                               const std::string& defaultFolder, engine::PixelFormat format) {
    engine::TextureCache& cache = engine::director().textures();
    // The name alone is the key, so neither the folders nor the format matter for a picture that
    // is already cached.
    if (auto cached = cache.find(name)) return cached;

    Bytes bytes;
    if (readEncodedFileOrDefaultFile(name, encodedFolder, defaultFolder, bytes)) {
        // Lives in this block only, so the fallbacks below are not made in the format asked for
        // here.
        const PixelFormatInUse inUse(cache, format);
        if (auto loaded = cache.addFile(name, std::move(bytes))) return loaded;
    }
    engine::reportMissing("picture", name);
    // Testing for the dummy's own name ends the recursion: "a.png" falls back to "dummy.png", and
    // a failing "dummy.png" to the clear pixel.
    if (name != kDummyPicture) return addTextureFromSubPath(kDummyPicture);
    return cache.add(name, engine::Image::filled(1, 1, {.a = 0}));
}

template <class Sprite>
Sprite* createFromSubPath(const std::string& name) {
    if (const auto* frame = vell_graphics::getSpriteFrameFromPath(name)) return Sprite::create(frame);
    const auto texture = addTextureFromSubPath(name);
    // A null texture means that memory ran out on both tries. The dummy picture is then asked for
    // instead, and can be null as well.
    return Sprite::create(texture ? texture : addTextureFromSubPath(kDummyPicture));
}

}  // namespace

engine::TexturePtr addTextureFromSubPath(const std::string& name, const std::string& encodedFolder,
                                         const std::string& defaultFolder, bool isRetry, engine::PixelFormat format) {
    try {
        return loadTexture(name, encodedFolder, defaultFolder, format);
    } catch (const std::bad_alloc&) {
        // Leaving out the format makes the retry Automatic, and the true makes a second failure
        // end in null instead of another round.
        return isRetry ? nullptr : addTextureFromSubPath(name, encodedFolder, defaultFolder, true);
    }
}

void addSpriteFrameFromSubPath(const std::string& sheetName, const std::string& textureName,
                               const std::string& encodedFolder, const std::string& defaultFolder) {
    const auto texture = addTextureFromSubPath(textureName, encodedFolder, defaultFolder);
    // Frames need a texture to refer to, so without one the sheet is not even read.
    if (!texture) return;
    Bytes sheet;
    // A sheet that cannot be read never reaches addSheet. Either failure is reported under the
    // sheet's name.
    const bool added = readEncodedFileOrDefaultFile(sheetName, encodedFolder, defaultFolder, sheet) &&
                       engine::director().spriteFrames().addSheet(asText(sheet), texture);
    if (!added) engine::reportMissing("picture", sheetName);
}

void addSpriteFrame(const std::string& sheetPath) {
    engine::director().spriteFrames().loadSheet(sheetPath);
}

SpriteAdvance* createSpriteFromSubPath(const std::string& name) {
    return createFromSubPath<SpriteAdvance>(name);
}

DynamicSpriteAdvance* createDynamicSpriteFromSubPath(const std::string& name) {
    return createFromSubPath<DynamicSpriteAdvance>(name);
}

std::string getTexturePath(const std::string& name) {
    return name + ".png";
}

std::string getSpinePath(const std::string& name) {
    return name + ".json";
}

std::string getAtlasPath(const std::string& name) {
    return name + ".atlas";
}

}  // namespace vell_util

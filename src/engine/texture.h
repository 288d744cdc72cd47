#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/image.h"

namespace engine {

/// A picture ready for drawing, one pixel to the point. It reaches the graphics card only when first drawn.
/// Always held by a `TexturePtr`.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Image image);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// How many textures exist.
    static int liveCount();

    Size getSize() const { return {static_cast<float>(pixels_.width), static_cast<float>(pixels_.height)}; }
    Rect getRect() const { return {{}, getSize()}; }

    /// Replaces a part, given by its top-left pixel, which must lie wholly inside.
    void write(int column, int row, const Image& image);

    // For the renderer.

    /// Premultiplied by alpha, so that filtering leaves no fringe.
    const Image& pixels() const { return pixels_; }
    /// Grows with every `write`.
    int revision() const { return revision_; }
    bool isOpaque() const { return opaque_; }
    /// The part outside which nothing shows, in pixels from the top left.
    const Rect& inkBounds() const { return inkBounds_; }

private:
    Image pixels_;
    Rect inkBounds_;
    bool opaque_ = false;
    int revision_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

/// Textures by name.
class TextureCache {
public:
    /// Null when the key is not cached.
    TexturePtr find(const std::string& key) const;
    /// Replaces what the key held.
    TexturePtr add(const std::string& key, Image image);
    /// The texture cached under the path, else that of the picture file there; null (and reported as missing) when it
    /// cannot be read.
    TexturePtr load(const std::string& path);
    void remove(const std::string& key);

    /// Drops the textures that only the cache holds, and once more when the frame ends, because the nodes removed in
    /// this frame hold theirs until then.
    void removeUnused();
    /// The director calls it after emptying the frame's pool.
    void endFrame();

private:
    void sweep();

    std::map<std::string, TexturePtr> textures_;
    bool sweepAtFrameEnd_ = false;
};

}  // namespace engine

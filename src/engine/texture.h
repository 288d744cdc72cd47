#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/image.h"

namespace engine {

/// How a texture's pixels are kept on the graphics card.
enum class PixelFormat {
    Automatic = 0,  ///< The engine's choice, which is `Rgba8888`.
    Rgba8888,
    Rgba4444,  ///< Half the memory, for pictures that lose little with 16 shades a channel.
};

/// A picture ready for drawing, one pixel to the point. It reaches the graphics card only when first drawn.
/// Always held by a `TexturePtr`.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Image image, PixelFormat format = PixelFormat::Automatic);
    /// Puts off decoding the file, whose picture has that size, until its pixels are asked for.
    Texture(Bytes file, Size size, PixelFormat format = PixelFormat::Automatic);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// From a picture file's bytes; null when they are no picture. Most of a screen's pictures belong to menus that are
    /// closed, so a PNG is decoded only when it is first drawn. One that proves damaged then is clear.
    static std::shared_ptr<Texture> fromFile(Bytes file, PixelFormat format = PixelFormat::Automatic);

    /// How many textures exist.
    static int liveCount();

    Size getSize() const { return size_; }
    /// Never `Automatic`, which is settled when the texture is made.
    PixelFormat getPixelFormat() const { return format_; }
    Rect getRect() const { return {{}, getSize()}; }

    /// Replaces a part, given by its top-left pixel, which must lie wholly inside.
    void write(int column, int row, const Image& image);

    // For the renderer.

    /// Premultiplied by alpha, so that filtering leaves no fringe.
    const Image& pixels() const { return content().pixels; }
    /// Grows with every `write`.
    int revision() const { return revision_; }
    bool isOpaque() const { return content().opaque; }
    /// The part outside which nothing shows, in pixels from the top left.
    const Rect& inkBounds() const { return content().inkBounds; }

private:
    struct Content {
        explicit Content(Image image);

        Image pixels;
        Rect inkBounds;
        bool opaque;
    };

    Content& content() const;

    Size size_;
    PixelFormat format_;
    mutable Bytes file_;  ///< Until it is decoded.
    mutable std::optional<Content> content_;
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
    /// The same for the bytes of a picture file; null, with nothing replaced, when they are no picture.
    TexturePtr addFile(const std::string& key, Bytes file);
    /// The texture cached under the path, else that of the picture file there; null (and reported as missing) when it
    /// cannot be read.
    TexturePtr load(const std::string& path);
    void remove(const std::string& key);

    /// The format of the textures that `add`, `addFile` and `load` make from now on. Every picture is decoded with an
    /// alpha channel, so it holds for all of them.
    void setDefaultAlphaPixelFormat(PixelFormat format) { defaultFormat_ = format; }
    PixelFormat getDefaultAlphaPixelFormat() const { return defaultFormat_; }

    /// Drops the textures that only the cache holds, and once more when the frame ends, because the nodes removed in
    /// this frame hold theirs until then.
    void removeUnused();
    /// The director calls it after emptying the frame's pool.
    void endFrame();

private:
    void sweep();

    std::map<std::string, TexturePtr> textures_;
    PixelFormat defaultFormat_ = PixelFormat::Automatic;
    bool sweepAtFrameEnd_ = false;
};

}  // namespace engine

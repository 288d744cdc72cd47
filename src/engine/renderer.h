#pragma once

#include <span>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"

namespace engine {

class Shader;
class Texture;

struct Vertex {
    Vec2 position;
    Vec2 texCoord;  ///< From (0, 0) at the texture's top left to (1, 1).
    Color4B color = withAlpha(kWhite);
};

/// What triangles are painted with. The texture and the shader must outlive the frame.
struct Material {
    const Texture* texture = nullptr;  ///< Null paints plain colour.
    Blend blend;
    const Shader* shader = nullptr;  ///< Null is the standard shader.

    bool operator==(const Material&) const = default;
};

/// Collects a frame's triangles in drawing order and joins neighbours of one material into a batch. It makes no
/// graphics call: the rasteriser does, from what is collected here. Colours are given with straight alpha.
class Renderer {
public:
    struct Batch {
        Material material;
        Rect clip;
        size_t firstVertex = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;  ///< The indices count from `firstVertex`.
        bool tinted = false;    ///< Whether any vertex is other than opaque white.
    };

    /// Forgets the last frame.
    void begin(float pixelsPerPoint);
    float pixelsPerPoint() const { return pixelsPerPoint_; }

    /// Three indices make a triangle; each must be less than the number of vertices.
    void drawTriangles(const Material& material, const Transform& toWorld, std::span<const Vertex> vertices,
                       std::span<const uint16_t> indices);
    /// Four vertices in order around the edge.
    void drawQuad(const Material& material, const Transform& toWorld, std::span<const Vertex, 4> corners);
    /// Paints `source` (pixels from the texture's top left; unused without a texture) over `target`.
    void drawRect(const Material& material, const Transform& toWorld, const Rect& target, const Rect& source,
                  Color4B color);

    /// The world rectangle outside which nothing is painted.
    const Rect& clip() const { return clip_; }
    void setClip(const Rect& clip) { clip_ = clip; }

    /// In world points, with premultiplied colours.
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint16_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    Batch& batchFor(const Material& material, size_t vertexCount);
    void discardAll();

    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    std::vector<Batch> batches_;
    Rect clip_ = kViewRect;
    float pixelsPerPoint_ = 1;
};

}  // namespace engine

/*
 * Collects a frame's triangles into batches that share a material and a clip, for the rasterizer
 * to replay in order. drawRect first crops or drops what cannot show, then goes through drawQuad
 * to drawTriangles, which moves vertices to world space, premultiplies colours and appends to the
 * batch. begin has to start each frame, as it empties the lists and resets the clip.
 */
#include "engine/renderer.h"

#include <array>

#include "engine/texture.h"

namespace engine {
namespace {

constexpr size_t kMaxBatchVertices = 65536;  // OpenGL ES 2 has 16-bit indices.
constexpr std::array<uint16_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

bool isClearInvisible(const Material& material) {
    // Where the source is zero, these three factors all come to one and leave the picture as it
    // was. A custom shader may paint something there, so it rules this out.
    const BlendFactor kept = material.blend.destination;
    return !material.shader &&
           (kept == BlendFactor::OneMinusSrcAlpha || kept == BlendFactor::One || kept == BlendFactor::OneMinusSrcColor);
}

bool hidesWhatIsBehind(const Material& material, Color4B color) {
    return color.a == 255 && material.blend == kNormalBlend && !material.shader &&
           (!material.texture || material.texture->isOpaque());
}

/// The part of `target` that `part` of `source` is painted on. Texture rows count downward.
Rect matchingPart(const Rect& target, const Rect& source, const Rect& part) {
    const float scaleX = target.size.width / source.size.width;
    const float scaleY = target.size.height / source.size.height;
    // With a 50 by 50 source drawn at 100 by 100, a part at (10, 5) of 20 by 30 gets the inset
    // (20, 30): 15 rows lie under it, doubled.
    const Vec2 inset{(part.minX() - source.minX()) * scaleX, (source.maxY() - part.maxY()) * scaleY};
    return {target.origin + inset, {part.size.width * scaleX, part.size.height * scaleY}};
}

std::array<Vertex, 4> cornersOf(const Rect& target, const Rect& source, const Texture* texture, Color4B color) {
    const Size size = texture ? texture->getSize() : Size{1, 1};
    const float left = source.minX() / size.width, right = source.maxX() / size.width;
    const float top = source.minY() / size.height, bottom = source.maxY() / size.height;
    return {{{{target.minX(), target.minY()}, {left, bottom}, color},
             {{target.maxX(), target.minY()}, {right, bottom}, color},
             {{target.maxX(), target.maxY()}, {right, top}, color},
             {{target.minX(), target.maxY()}, {left, top}, color}}};
}

}  // namespace

void Renderer::begin(float pixelsPerPoint) {
    pixelsPerPoint_ = pixelsPerPoint;
    clip_ = kViewRect;
    discardAll();
}

void Renderer::discardAll() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

Renderer::Batch& Renderer::batchFor(const Material& material, size_t vertexCount) {
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        // Indices count from the batch's first vertex. With 65532 vertices in it a quad still
        // fits, and its last index is 65535.
        const bool hasRoom = vertices_.size() - last.firstVertex + vertexCount <= kMaxBatchVertices;
        if (hasRoom && last.material == material && last.clip == clip_) return last;
    }
    return batches_.emplace_back(Batch{material, clip_, vertices_.size(), indices_.size()});
}

void Renderer::drawTriangles(const Material& material, const Transform& toWorld, std::span<const Vertex> vertices,
                             std::span<const uint16_t> indices) {
    if (indices.empty() || clip_.isEmpty()) return;
    Batch& batch = batchFor(material, vertices.size());
    // Taken before the vertices are added: a second quad in the batch has base 4 and indices 4, 5,
    // 6, 4, 6, 7.
    const size_t base = vertices_.size() - batch.firstVertex;
    for (const uint16_t index : indices) indices_.push_back(static_cast<uint16_t>(base + index));
    for (const Vertex& vertex : vertices) {
        const Color4B color = vertex.color.a == 255 ? vertex.color : vertex.color.premultiplied();
        vertices_.push_back({toWorld.apply(vertex.position), vertex.texCoord, color});
        // One tinted vertex moves the whole batch to the tinting shader.
        batch.tinted |= color != withAlpha(kWhite);
    }
    batch.indexCount += indices.size();
}

void Renderer::drawQuad(const Material& material, const Transform& toWorld, std::span<const Vertex, 4> corners) {
    drawTriangles(material, toWorld, corners, kQuadIndices);
}

// A software rasteriser pays for every pixel, so this leaves out whatever cannot change the picture: clear margins,
// blending under opaque paint, and all that a full-screen picture covers.
void Renderer::drawRect(const Material& material, const Transform& toWorld, const Rect& target, const Rect& source,
                        Color4B color) {
    // Before the texture is looked at, which would decode the pictures of a list's unseen rows.
    if (!toWorld.apply(target).intersects(clip_)) return;
    Rect shownSource = source;
    Rect shownTarget = target;
    if (isClearInvisible(material)) {
        if (color.a == 0) return;
        if (material.texture) {
            shownSource = source.intersection(material.texture->inkBounds());
            if (shownSource.isEmpty()) return;
            shownTarget = matchingPart(target, source, shownSource);
        }
    }
    const Rect bounds = toWorld.apply(shownTarget);
    // Cropping may have left a part that lies outside the clip.
    if (!bounds.intersects(clip_)) return;

    Material paint = material;
    if (hidesWhatIsBehind(material, color)) {
        paint.blend = kNoBlend;
        // A turned picture's bounds can contain the view while its corners leave gaps, and a
        // narrower clip would keep older paint visible, so both rule out discarding.
        if (toWorld.isUpright() && bounds.contains(kViewRect) && clip_ == kViewRect) discardAll();
    }
    drawQuad(paint, toWorld, cornersOf(shownTarget, shownSource, material.texture, color));
}

}  // namespace engine

/*
 * Builds frames and boxes as child sprites around the parent's origin, from one corner, one edge
 * and one fill picture. Corners keep their size, while the edges and the fill are stretched over
 * what the corners leave free. `addBox` first raises the size to fit its corners, then adds the
 * fill and passes the same size to `addOutline`.
 */
#include "ui/box_frame.h"

#include <algorithm>

#include "nodes/sprite_advance.h"

using engine::Size;

namespace box_frame {
namespace {

void addPiece(engine::Node& parent, const engine::TexturePtr& picture, const SpriteOptions& options) {
    parent.addChild(SpriteAdvance::create(picture, options));
}

Size between(Size size, const engine::Texture& corner) {
    return {size.width - 2 * corner.getSize().width, size.height - 2 * corner.getSize().height};
}

void addEdges(engine::Node& parent, Size size, Size inner, const engine::TexturePtr& edge) {
    const auto [x, y] = size.center();
    // An edge 10 wide over an inner width of 80 is stretched 8 times. Between one and two corners'
    // width the inner width is negative, so the edge is left out rather than mirrored.
    if (const float stretch = inner.width / edge->getSize().width; stretch > 0) {
        addPiece(parent, edge, {.position{0, y}, .anchor = Anchor::Top, .scaleX = stretch});
        addPiece(parent, edge, {.position{0, -y}, .anchor = Anchor::Bottom, .scaleX = stretch, .flipY = true});
    }
    // Divides by the picture's width, not its height, because the quarter turn lays its width
    // along the side. The turns also keep the picture's top facing outwards.
    if (const float stretch = inner.height / edge->getSize().width; stretch > 0) {
        addPiece(parent, edge, {.position{-x, 0}, .anchor = Anchor::Top, .scaleX = stretch, .rotation = -90});
        addPiece(parent, edge, {.position{x, 0}, .anchor = Anchor::Top, .scaleX = stretch, .rotation = 90});
    }
}

}  // namespace

// Each side is replaced on its own: 0 x 40 with a usual size of 200 x 100 gives 200 x 40.
Size orUsual(Size size, Size usual) {
    return {size.width == 0 ? usual.width : size.width, size.height == 0 ? usual.height : size.height};
}

Size withRoomForCorners(Size size, const engine::Texture& corner) {
    const Size least = corner.getSize() * 2;
    return {std::max(size.width, least.width), std::max(size.height, least.height)};
}

void addCorners(engine::Node& parent, engine::Vec2 reach, const engine::TexturePtr& corner) {
    const auto [x, y] = reach;
    addPiece(parent, corner, {.position{-x, y}, .anchor = Anchor::LeftTop});
    addPiece(parent, corner, {.position{x, y}, .anchor = Anchor::RightTop, .flipX = true});
    addPiece(parent, corner, {.position{-x, -y}, .anchor = Anchor::LeftBottom, .flipY = true});
    addPiece(parent, corner, {.position{x, -y}, .anchor = Anchor::RightBottom, .flipX = true, .flipY = true});
}

void addOutline(engine::Node& parent, Size size, const engine::TexturePtr& corner, const engine::TexturePtr& edge) {
    if (!corner || size.width < corner->getSize().width || size.height < corner->getSize().height) return;
    if (edge) addEdges(parent, size, between(size, *corner), edge);
    addCorners(parent, size.center(), corner);
}

Size addBox(engine::Node& parent, Size size, const Pictures& pictures) {
    // Comes before the inner size is taken, which therefore can't be negative: with corners of 10
    // x 10, a size of 15 x 50 becomes 20 x 50 and leaves 0 x 30 for the fill.
    size = withRoomForCorners(size, *pictures.corner);
    const Size inner = between(size, *pictures.corner);
    const Size fill = pictures.fill->getSize();
    addPiece(parent, pictures.fill, {.scaleX = inner.width / fill.width, .scaleY = inner.height / fill.height});
    addOutline(parent, size, pictures.corner, pictures.edge);
    return size;
}

}  // namespace box_frame

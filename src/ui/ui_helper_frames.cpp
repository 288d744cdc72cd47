/*
 * Adds the backdrops, corners and outlines of popups and description boxes as children around the
 * parent's origin. The functions choose pictures, default size and corner offsets, and box_frame
 * does the laying out. Nothing here takes away an earlier frame, so drawing twice on one parent
 * stacks two backdrops.
 */
#include "nodes/graphics.h"
#include "nodes/layer_color_advance.h"
#include "ui/box_frame.h"
#include "ui/ui_helper.h"

using engine::Size;
using vell_graphics::getTextureFromPath;

namespace {

constexpr Size kUsualPopupSize{550, 480};
constexpr int kBackdropOpacity = 230;
constexpr char kDecoratedCorner[] = "common/ui_deco_frame_small.png";
constexpr engine::Vec2 kPopupCornerOverhang{8, 5};
constexpr engine::Vec2 kDescriptionCornerOverhang{10, 0};

}  // namespace

Size UiHelper::createCommonPopupBox(engine::Node* parent, Size size) {
    // Settled before the null check, so a caller without a parent still learns the size that would
    // be used.
    size = box_frame::orUsual(size, kUsualPopupSize);
    if (!parent) return size;
    parent->addChild(
        LayerColorAdvance::create({}, size, engine::withAlpha(engine::kBlack), Anchor::Center, kBackdropOpacity));
    // For the usual 550 by 480 the corners are given 275 + 8 and 240 + 5, that is (283, 245).
    box_frame::addCorners(*parent, size.center() + kPopupCornerOverhang, getTextureFromPath(kDecoratedCorner));
    return size;
}

Size UiHelper::createRoundPopupBox(engine::Node* parent, Size size) {
    const box_frame::Pictures pictures{getTextureFromPath("common/ui_common_base_pop_edge.png"),
                                       getTextureFromPath("common/ui_common_base_pop_side.png"),
                                       getTextureFromPath("common/ui_common_base_pop_center.png")};
    // Unlike the common box, this one answers a default size when nothing can be drawn.
    if (!parent || !pictures.isComplete()) return {};
    return box_frame::addBox(*parent, box_frame::orUsual(size, kUsualPopupSize), pictures);
}

void UiHelper::createBoxOutline(engine::Node* parent, Size size, const engine::TexturePtr& corner,
                                const engine::TexturePtr& side) {
    if (parent) box_frame::addOutline(*parent, size, corner, side);
}

void UiHelper::createInstantDescriptionBoxEdge(engine::Node* parent, Size size) {
    const engine::TexturePtr corner = getTextureFromPath(kDecoratedCorner);
    if (!parent || !corner) return;
    // Reads the corner picture itself, hence the check before it.
    size = box_frame::withRoomForCorners(size, *corner);
    box_frame::addCorners(*parent, size.center() + kDescriptionCornerOverhang, corner);
}

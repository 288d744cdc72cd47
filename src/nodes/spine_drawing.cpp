/*
 * Decides whether a skeleton is drawn, which picture covers a slot and where its vertices end up.
 * A costume's picture replaces a slot's own only when both the character and the weapon skin are
 * set and the costume table lists that slot.
 */
#include <cmath>
#include <ranges>

#include "nodes/graphics.h"
#include "nodes/spine_advance.h"
#include "nodes/spine_costume.h"

void SpineAdvance::draw(engine::Renderer& renderer, const engine::DrawState& state) {
    // The test is redone only when the transform differs from the last one. The collision size
    // takes no part in that comparison.
    if (lastTransform_ != state.toWorld) {
        lastTransform_ = state.toWorld;
        lastVisible_ = checkVisibility(state.toWorld, getCollisionSize());
    }
    if (!lastVisible_ && !getAlwaysDraw()) return;
    // Only opacity cascades onto a skeleton; its colour is the node's own.
    drawSkeleton(renderer, {state.toWorld, engine::withAlpha(getColor(), state.tint.a)});
}

// Generous by half a window on either side. With a window 1000 wide and a box 200 wide, the box
// has left the window at 600 from the centre, but counts as visible below 1100.
bool SpineAdvance::checkVisibility(const engine::Transform& toWorld, engine::Size size) const {
    const engine::Size window = vell_graphics::getWindowSize();
    const engine::Rect box = toWorld.apply(engine::Rect{{}, size});
    const engine::Vec2 offCentre = box.center() - window.center();
    return std::abs(offCentre.x) - box.size.width / 2 < window.width &&
           std::abs(offCentre.y) - box.size.height / 2 < window.height;
}

SpineAdvance::Covering SpineAdvance::coveringOf(const engine::Slot& slot) const {
    Covering covering = SkeletonNode::coveringOf(slot);
    if (getCharacterKeycode().empty() || getWeaponSkinKeycode().empty()) return covering;

    SpineCostume& costumes = *SpineCostume::getInstance();
    if (!costumes.isSlotChanged(getCharacterKeycode(), slot.data->name)) return covering;
    covering.texture = costumes.getTexture(getCharacterKeycode(), getWeaponSkinKeycode(), slot.data->name).get();
    // Only a region gets these corners. Other kinds of attachment keep the coordinates of the base
    // class's covering.
    if (slot.attachment->kind == engine::Attachment::Kind::Region) covering.uvs = engine::kRegionCorners;
    return covering;
}

// The texture is put into the attachment's page, so whatever else draws from that page object
// changes too.
void SpineAdvance::setSlotCostume(const std::string& slotName, const std::string& attachmentName,
                                  engine::TexturePtr texture) {
    const engine::Slot* slot = getPose().findSlot(slotName);
    const engine::Attachment* attachment = slot ? getPose().findAttachment(*slot, attachmentName) : nullptr;
    if (attachment && attachment->page) attachment->page->texture = std::move(texture);
}

// Works in place, so a second call would transform the same points twice. The guard is needed
// because views::take must not get a negative count, while a count past the end is cut to the
// size.
void SpineAdvance::convertToParentCoordinates(int pointCount, const engine::Transform& transform) {
    if (pointCount < 1) return;
    for (engine::Vec2& point : worldVertices() | std::views::take(pointCount)) point = transform.apply(point);
}

/*
 * Connects an animation player to a pose and draws the result. Each `update` advances the player,
 * poses the skeleton and then tells the listeners what happened. Changes made between steps pose
 * again at once where the picture depends on them. Drawing walks the pose's slots from back to
 * front and sends the triangles of each textured attachment to the renderer.
 */
#include "engine/skeleton/skeleton_node.h"

#include "engine/missing.h"
#include "engine/renderer.h"

namespace engine {
namespace {

/// Takes the listener by value, so that it may replace itself.
template <class Listener, class... Arguments>
void tell(Listener listener, const Arguments&... arguments) {
    if (listener) listener(arguments...);
}

}  // namespace

SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data) : pose_(std::move(data)) {
    scheduleUpdate();
}

bool SkeletonNode::hasAnimation(std::string_view name) const {
    return findNamed(getSkeletonData()->animations, name) != nullptr;
}

const Playback* SkeletonNode::setAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = findAnimation(name);
    if (!animation) return nullptr;
    const Playback& playback = player_.play(track, *animation, loop);
    // Poses now, so that a draw before the next `update` already shows the new animation.
    player_.apply(pose_);
    return &playback;
}

bool SkeletonNode::addAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = findAnimation(name);
    if (animation) player_.enqueue(track, *animation, loop, delay);
    return animation != nullptr;
}

bool SkeletonNode::setSkin(std::string_view name) {
    if (!pose_.setSkin(name)) return false;
    // The pose's own `setSkin` changes only where attachments are looked up. Posing again makes
    // the slots show them.
    player_.apply(pose_);
    return true;
}

void SkeletonNode::setToSetupPose() {
    pose_.reset();
    // `reset` touches only the local placements, and drawing uses the world transforms. The player
    // is not told, so its next `apply` takes over again.
    pose_.updateWorld();
}

void SkeletonNode::setFlippedX(bool flipped) {
    pose_.flippedX = flipped;
    // A flip changes only the base that the bones hang from, so the local placements can stay as
    // they are.
    pose_.updateWorld();
}

void SkeletonNode::setFlippedY(bool flipped) {
    pose_.flippedY = flipped;
    pose_.updateWorld();
}

void SkeletonNode::update(float dt) {
    // The time scale acts before the player sees the time: a step of 0.02 at a scale of 0.5
    // advances it by 0.01. The notices are held back until the pose is done, so that listeners see
    // the new one.
    const auto notices = player_.advance(dt * timeScale_);
    player_.apply(pose_);
    for (const TrackNotice& notice : notices) notify(notice);
}

const Animation* SkeletonNode::findAnimation(std::string_view name) const {
    const Animation* animation = findNamed(getSkeletonData()->animations, name);
    // Reported with the skeleton's name in front, as in "hero/run".
    if (!animation) reportMissing("animation", getSkeletonData()->name + '/' + std::string(name));
    return animation;
}

void SkeletonNode::notify(const TrackNotice& notice) const {
    switch (notice.kind) {
        case TrackNotice::Kind::Event: return tell(eventListener_, notice.track, *notice.event);
        case TrackNotice::Kind::Complete: return tell(completeListener_, notice.track, notice.passes);
        case TrackNotice::Kind::End: return tell(endListener_, notice.track);
    }
}

SkeletonNode::Covering SkeletonNode::coveringOf(const Slot& slot) const {
    // Needs a slot with an attachment that has a page. `drawSkeleton` checks both before it calls
    // `drawSlot`.
    return {slot.attachment->page->texture.get(), slot.attachment->uvs};
}

void SkeletonNode::draw(Renderer& renderer, const DrawState& state) {
    drawSkeleton(renderer, state);
}

void SkeletonNode::drawSkeleton(Renderer& renderer, const DrawState& state) {
    for (const Slot* slot : pose_.drawOrder()) {
        if (slot->attachment && slot->attachment->page) drawSlot(renderer, state, *slot);
    }
}

void SkeletonNode::drawSlot(Renderer& renderer, const DrawState& state, const Slot& slot) {
    const auto [texture, uvs] = coveringOf(slot);
    // Attachment, slot and node each tint the color. Doing this first spares invisible slots the
    // work on their vertices.
    const Color4B color = slot.attachment->color.tint(slot.color.tint(state.tint));
    if (!texture || color.a == 0) return;

    pose_.computeWorldVertices(slot, *slot.attachment, worldVertices_);
    // Vertices and coordinates are paired by index, so an override of `coveringOf` must supply
    // exactly one coordinate pair for each vertex of the attachment.
    std::vector<Vertex> vertices(uvs.size());
    for (size_t i = 0; i < uvs.size(); ++i) vertices[i] = {worldVertices_[i], uvs[i], color};
    renderer.drawTriangles({texture, blendOf(slot), getShader().get()}, state.toWorld, vertices,
                           slot.attachment->triangles);
}

Blend SkeletonNode::blendOf(const Slot& slot) const {
    return slot.data->blend.value_or(blend_);
}

}  // namespace engine

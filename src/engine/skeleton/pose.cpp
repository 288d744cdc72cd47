/*
 * Turns animations into bone transforms and slot contents for one node. `reset` copies the setup
 * pose, `apply` overwrites what the timelines touch, and `updateWorld` carries the local
 * placements down the bone tree. The world transforms are stale until that last step, and
 * `computeWorldVertices` reads them. Bones and slots share their indices with the skeleton data,
 * which is how names, timelines and skins find them.
 */
#include "engine/skeleton/pose.h"

#include <algorithm>

namespace engine {

using Property = Timeline::Property;

// `data_` has to be initialized before the members that read it. The slots get their final number
// here, because `drawOrder_` holds pointers into `slots_` that a later resize would break.
Pose::Pose(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)),
      defaultSkin_(findNamed(data_->skins, kDefaultSkin)),
      bones_(data_->bones.size()),
      slots_(data_->slots.size()),
      drawOrder_(data_->slots.size()) {
    reset();
    updateWorld();
}

void Pose::reset() {
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].local = data_->bones[i].setup;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const SlotData& setup = data_->slots[i];
        slots_[i] = {&setup, setup.color};
        // The lookup finds the slot's index through `data`, so the slot must be filled in first.
        slots_[i].attachment = findAttachment(slots_[i], setup.attachment);
        drawOrder_[i] = &slots_[i];
    }
}

void Pose::apply(const Animation& animation, float time) {
    for (const Timeline& timeline : animation.timelines) {
        switch (timeline.property) {
            case Property::Move:
            case Property::Rotate:
            case Property::Scale: applyToBone(timeline, time); break;
            case Property::Color:
            case Property::Alpha:
            case Property::Attachment: applyToSlot(timeline, time); break;
            case Property::Order: applyOrder(std::get<Keyframe::SlotOrder>(timeline.keyAt(time).value)); break;
        }
    }
}

void Pose::applyToBone(const Timeline& timeline, float time) {
    const Placement& setup = data_->bones[timeline.target].setup;
    Placement& local = bones_[timeline.target].local;
    const auto value = timeline.numbersAt(time);
    // Keys are relative to the setup pose: a setup x of 10 and a key of 5 give 15, and a setup
    // scale of 2 with a key of 0.5 gives 1. As the current local value is not used, a later
    // timeline for the same property replaces an earlier one and does not add to it.
    if (timeline.property == Property::Move) local.position = setup.position + Vec2{value[0], value[1]};
    if (timeline.property == Property::Rotate) local.rotation = setup.rotation + value[0];
    if (timeline.property == Property::Scale) local.scale = {setup.scale.x * value[0], setup.scale.y * value[1]};
}

void Pose::applyToSlot(const Timeline& timeline, float time) {
    Slot& slot = slots_[timeline.target];
    if (timeline.property == Property::Attachment) {
        // A name that neither skin has gives null, which empties the slot.
        slot.attachment = findAttachment(slot, std::get<std::string>(timeline.keyAt(time).value));
        return;
    }
    auto value = timeline.numbersAt(time);
    for (float& channel : value) channel = std::clamp(channel, 0.0f, 1.0f);  // curves may overshoot
    if (timeline.property == Property::Color) slot.color = {value[0], value[1], value[2], value[3]};
    // Red, green and blue stay. A color timeline applied after this one replaces the alpha too.
    if (timeline.property == Property::Alpha) slot.color.a = value[0];
}

void Pose::applyOrder(const Keyframe::SlotOrder& order) {
    // Entry i is the slot to draw at place i: the order 2, 0, 1 puts slot 2 at the back. The order
    // must not be longer than the slot list.
    for (size_t i = 0; i < order.size(); ++i) drawOrder_[i] = &slots_[order[i]];
}

void Pose::updateWorld() {
    const float scale = data_->scale;
    // Scale and flips enter through the bones without a parent, and the other bones inherit them.
    const Transform base = Placement{.scale = {flippedX ? -scale : scale, flippedY ? -scale : scale}}.toTransform();
    for (size_t i = 0; i < bones_.size(); ++i) {
        const auto parent = data_->bones[i].parent;
        // A parent has a lower index than its children, so its world transform is already up to
        // date here.
        bones_[i].world = (parent ? bones_[*parent].world : base) * bones_[i].local.toTransform();
    }
}

bool Pose::setSkin(std::string_view name) {
    const Skin* skin = findNamed(data_->skins, name);
    // The slots keep pointing at the old attachments until `reset` or an attachment key looks them
    // up again.
    if (skin) skin_ = skin;
    return skin != nullptr;
}

const Bone* Pose::findBone(std::string_view name) const {
    const BoneData* bone = findNamed(data_->bones, name);
    // The offset within the data's list is also the index in `bones_`.
    return bone ? &bones_[bone - data_->bones.data()] : nullptr;
}

const Slot* Pose::findSlot(std::string_view name) const {
    const SlotData* slot = findNamed(data_->slots, name);
    return slot ? &slots_[slot - data_->slots.data()] : nullptr;
}

const Attachment* Pose::findAttachment(const Slot& slot, const std::string& name) const {
    // The chosen skin goes first, so it hides attachments of the same name in the default one.
    // Either may be null.
    for (const Skin* skin : {skin_, defaultSkin_}) {
        if (!skin) continue;
        const auto& attachments = skin->slots[slot.data - data_->slots.data()];
        if (const auto found = attachments.find(name); found != attachments.end()) return &found->second;
    }
    return nullptr;
}

void Pose::computeWorldVertices(const Slot& slot, const Attachment& attachment, std::vector<Vec2>& vertices) const {
    vertices.clear();
    for (const Vec2 vertex : attachment.vertices) vertices.push_back(bones_[slot.data->bone].world.apply(vertex));
    for (const auto& shares : attachment.weights) {
        Vec2& vertex = vertices.emplace_back();
        // Each bone places its own copy of the vertex, and the weights blend them: 0.75 at x 0 and
        // 0.25 at x 4 give x 1. The weights are not normalized, so a sum below 1 pulls the vertex
        // toward the skeleton's origin.
        for (const BoneWeight& share : shares) vertex += bones_[share.bone].world.apply(share.position) * share.weight;
    }
}

}  // namespace engine

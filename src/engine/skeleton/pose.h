#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace engine {

struct Bone {
    Placement local;
    Transform world;  ///< from the bone's coordinates to the skeleton's

    Vec2 worldPosition() const { return world.origin; }
    Vec2 worldScale() const { return {world.xAxis.length(), world.yAxis.length()}; }
};

struct Slot {
    const SlotData* data = nullptr;
    ColorF color;
    const Attachment* attachment = nullptr;
};

/// One node's state of a shared skeleton: where its bones are and what its slots show.
class Pose {
public:
    explicit Pose(std::shared_ptr<const SkeletonData> data);
    Pose(const Pose&) = delete;
    Pose& operator=(const Pose&) = delete;

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    /// Posing is `reset`, then `apply` for each animation, then `updateWorld`.
    void reset();
    void apply(const Animation& animation, float time);
    void updateWorld();

    /// Takes effect at the next posing. What the skin lacks comes from the skin "default".
    /// Answers false, changing nothing, when there is no skin of that name.
    bool setSkin(std::string_view name);
    /// Null until one is set.
    const Skin* skin() const { return skin_; }

    /// The lookups answer null for an unknown name.
    const Bone* findBone(std::string_view name) const;
    const Slot* findSlot(std::string_view name) const;
    const Attachment* findAttachment(const Slot& slot, const std::string& name) const;

    /// Back to front.
    const std::vector<const Slot*>& drawOrder() const { return drawOrder_; }
    /// Fills `vertices` with the attachment's, as placed in that slot, in the skeleton's coordinates.
    void computeWorldVertices(const Slot& slot, const Attachment& attachment, std::vector<Vec2>& vertices) const;

    bool flippedX = false;
    bool flippedY = false;

private:
    void applyToBone(const Timeline& timeline, float time);
    void applyToSlot(const Timeline& timeline, float time);
    void applyOrder(const Keyframe::SlotOrder& order);

    std::shared_ptr<const SkeletonData> data_;
    const Skin* defaultSkin_;
    const Skin* skin_ = nullptr;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<const Slot*> drawOrder_;
};

}  // namespace engine

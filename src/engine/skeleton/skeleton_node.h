#pragma once

#include <functional>
#include <span>

#include "engine/node.h"
#include "engine/skeleton/animation_player.h"
#include "engine/skeleton/pose.h"

namespace engine {

/// Shows and animates a skeleton, with the skeleton's origin at the node's.
///
/// Listeners are called after a step's pose is complete. They may change animations and listeners, and remove the node.
class SkeletonNode : public Node {
public:
    using EventListener = std::function<void(int track, const SkeletonEvent& event)>;
    using CompleteListener = std::function<void(int track, int passes)>;
    using EndListener = std::function<void(int track)>;

    explicit SkeletonNode(std::shared_ptr<const SkeletonData> data);

    const std::shared_ptr<const SkeletonData>& getSkeletonData() const { return pose_.data(); }
    const Pose& getPose() const { return pose_; }

    bool hasAnimation(std::string_view name) const;
    /// Poses at once; events at time 0 come with the next step. A name that the skeleton lacks is reported as missing,
    /// changes nothing and answers null.
    const Playback* setAnimation(int track, std::string_view name, bool loop);
    /// Queues an animation behind the track's last one, which then gives way instead of ending.
    bool addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// Null when the track is idle.
    const Playback* getCurrent(int track) const { return player_.current(track); }

    /// False, with nothing changed, when there is no skin of that name.
    bool setSkin(std::string_view name);
    /// Lasts until the next step.
    void setToSetupPose();

    /// A flip mirrors the bones about the node's origin.
    bool isFlippedX() const { return pose_.flippedX; }
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);

    void setTimeScale(float scale) { timeScale_ = scale; }
    /// For the slots that have no blend mode of their own.
    void setBlend(Blend blend) { blend_ = blend; }

    void setEventListener(EventListener listener) { eventListener_ = std::move(listener); }
    /// Called after every pass of an animation.
    void setCompleteListener(CompleteListener listener) { completeListener_ = std::move(listener); }
    /// Called once when a non-looping animation has played out, and not when it is replaced.
    void setEndListener(EndListener listener) { endListener_ = std::move(listener); }

    /// One step of the animations.
    void update(float dt) override;

protected:
    /// What an attachment's triangles are covered with. Without a texture they are not drawn.
    struct Covering {
        const Texture* texture;
        std::span<const Vec2> uvs;
    };

    /// For a slot that shows a textured attachment.
    virtual Covering coveringOf(const Slot& slot) const;
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawSkeleton(Renderer& renderer, const DrawState& state);
    /// The corners of the attachment drawn last, in the node's space.
    std::span<Vec2> worldVertices() { return worldVertices_; }

private:
    const Animation* findAnimation(std::string_view name) const;
    void notify(const TrackNotice& notice) const;
    void drawSlot(Renderer& renderer, const DrawState& state, const Slot& slot);
    Blend blendOf(const Slot& slot) const;

    Pose pose_;
    AnimationPlayer player_;
    float timeScale_ = 1;
    Blend blend_;
    EventListener eventListener_;
    CompleteListener completeListener_;
    EndListener endListener_;
    std::vector<Vec2> worldVertices_;
};

}  // namespace engine

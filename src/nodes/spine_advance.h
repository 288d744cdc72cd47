#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/property.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/texture.h"
#include "nodes/spine_bounds.h"

/// The game's skeletal animation: it moves in steps of 1/30 s, wears costumes, carries nodes on its bones and obeys
/// the commands among its animations' events. `SpineCache` is the usual way to get one.
class SpineAdvance : public engine::SkeletonNode {
public:
    using Event = engine::SkeletonEvent;

    static constexpr float kStepSeconds = 1.0f / 30;

    /// A new node loops the animation "animation" if there is one. Null when a file is absent or damaged.
    static SpineAdvance* create(const std::string& skeletonPath, const std::string& atlasPath, engine::Vec2 position,
                                float scale);
    static SpineAdvance* create(std::shared_ptr<const engine::SkeletonData> data);

    explicit SpineAdvance(std::shared_ptr<const engine::SkeletonData> data);
    ~SpineAdvance() override;

    /// The name of what plays on the track, or of the skin; empty when there is none.
    std::string getFinalAnimation(int track) const;
    std::string getSkinName() const;
    /// For a skeleton whose animations are named "1", "2" and so on.
    void setRandomAnimation(bool loop);

    void update(float dt) override;
    /// Removes the node from its parent at the end of its next update that is not spent waiting.
    PROPERTY(bool, Delete)
    /// Seconds for which the node still waits, doing nothing at all.
    PROPERTY(float, NoUpdateTime)
    PROPERTY(float, TimeSpeed, 1)

    /// The node is drawn only while a box of `CollisionSize` is within half a screen of the view, or `AlwaysDraw`.
    bool checkVisibility(const engine::Transform& toWorld, engine::Size size) const;
    PROPERTY(engine::Size, CollisionSize)
    PROPERTY(bool, AlwaysDraw)
    /// Kept for callers; drawing does not read it.
    PROPERTY(bool, DepthTestGreater)

    /// While both are set, the slots that `SpineCostume` lists show that costume's pictures.
    PROPERTY(std::string, CharacterKeycode)
    PROPERTY(std::string, WeaponSkinKeycode)
    /// Replaces the picture of the whole atlas page behind that attachment, for every node of this skeleton.
    void setSlotCostume(const std::string& slotName, const std::string& attachmentName, engine::TexturePtr texture);

    /// The node's own atlas. Attachments keep the pages that they were loaded with.
    void changeAtlas(const std::string& path);
    void disposeAtlas() { atlas_.reset(); }
    const engine::Atlas* getAtlas() const { return atlas_.get(); }
    /// Changes the atlas at the next update; an empty path disposes of it.
    void setAtlasChange(const std::string& path);
    void setAtlasChange(const char* path) { setAtlasChange(std::string(path)); }
    PROPERTY(bool, AtlasChange)
    PROPERTY(std::string, ChangeAtlasPath)

    /// A child follows the bone until it is detached or gone.
    void attachBoneByChildName(const std::string& boneName, const std::string& childName);
    void attachBoneByNode(const std::string& boneName, Node* node);
    void detachBoneByChildName(const std::string& childName) { childBones_.erase(childName); }
    void detachBoneByNode(Node* node) { nodeBones_.erase(node); }
    void updateAttachedBone();
    /// Gives a node the position and scales of the bone, and the opacity of the slot, of that name.
    void setAttributeBoneAndSlot(Node* node, const std::string& name) const;
    /// The box around a slot's bounding box, times the node's scale; 1 by 1 when there is no such slot.
    void calculateSlotRect(const std::string& slotName, engine::Rect& rect, SpineBounds& bounds) const;
    /// Maps the first corners of the attachment drawn last, in place.
    void convertToParentCoordinates(int pointCount, const engine::Transform& transform);

    std::string getDebugDescription() const;
    /// Lets a text float up from the node.
    void drawEvent(const std::string& text);

    /// Installs a listener: 1 the intro's, 2 the world map's, otherwise the default, which a new node has.
    void setEventCallback(int number);
    void defaultEventListener(int track, const Event& event);
    void introEventListener(int track, const Event& event) { defaultEventListener(track, event); }
    void worldmapuiEventListener(int track, const Event& event);

    // The commands; ARCHITECTURE.md lists their event names and values.
    void handleDeleteSpineEvent(const Event& = {}) { setDelete(true); }
    void handleTimeScaleEvent(const Event& event);
    void handleSpineNextEvent(const Event& event);
    void handleSpineEndEvent(const Event&) {}
    void handlePlaySoundEvent(const Event& event);
    void handleSetAnimationEvent(const Event& event);
    void handleSetRandomAnimationEvent(const Event&) { setRandomAnimation(true); }
    void handleAuraObjectEvent(const Event& event);
    void handleAuraObjectDeleteEvent(const Event& event);
    void handleParticleObjectEvent(const Event& event);
    /// Shaped for `setCompleteListener`: hides the node and has it removed.
    void handleDeleteCompleteListener(int track, int loopCount);

protected:
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;
    Covering coveringOf(const engine::Slot& slot) const override;

private:
    static constexpr char kDefaultAnimation[] = "animation";

    struct Rider {
        engine::Weak<Node> node;
        std::string boneName;
    };

    void initializeAdvance();
    SpineAdvance* checkCreation();
    void applyAtlasChange();
    bool placeAtBone(Node* node, const std::string& boneName) const;
    void addNestedSpine(const Event& event);
    void addEffectAtBone(Node* holder, const Event& event);

    std::shared_ptr<engine::Atlas> atlas_;
    std::map<std::string, std::string> childBones_;
    std::map<Node*, Rider> nodeBones_;
    float stepAccumulator_ = kStepSeconds;  // so that the first update always takes a step
    std::optional<engine::Transform> lastTransform_;
    bool lastVisible_ = true;
};

// An event's values: those of its key, or where they are 0 or empty those that the skeleton gives its name.
const std::string& getEventName(const engine::SkeletonEvent& event);
int getEventIntValue(const engine::SkeletonEvent& event);
float getEventFloatValue(const engine::SkeletonEvent& event);
/// Trimmed.
std::string getEventStringValue(const engine::SkeletonEvent& event);

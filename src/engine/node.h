#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/weak.h"

namespace engine {

class Renderer;
class Shader;
struct Task;

/// What a node is drawn with, worked out from its ancestors.
struct DrawState {
    Transform toWorld;
    Color4B tint = withAlpha(kWhite);  ///< The displayed colour and opacity.
};

/// An element of the scene graph. Main thread only.
///
/// A parent owns its children. A node that is new (see `make`) or has just been removed is held by the frame's pool,
/// so a raw pointer is good until the frame ends, whatever happens to its node meanwhile. A node that lives by other
/// means (a singleton, a local variable) may be a child too; it leaves its parent when it is destroyed.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Set-up that can fail or needs virtual calls; `create` runs it.
    virtual bool init() { return true; }
    virtual std::string getDescription() const;

    /// How many nodes exist.
    static int liveCount();
    /// A share in the node, for the rare holder that must keep it alive outside the tree.
    std::shared_ptr<Node> share();
    /// Expires with the node; see `Weak`.
    std::weak_ptr<void> lifetime() const;

    // The tree. Children are drawn by z-order, then arrival; those below z-order 0 before their parent.

    /// A child that has another parent leaves it. Null is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder, std::string name);
    /// Every removal stops the actions and scheduled calls of the removed subtree.
    void removeFromParent();
    void removeChildByName(std::string_view name);
    void removeChildByTag(int tag);
    void removeAllChildren();

    Node* getParent() const { return parent_; }
    /// A copy, in drawing order.
    std::vector<Node*> getChildren() const;
    int getChildCount() const { return static_cast<int>(children_.size()); }
    /// The first direct child of that name; null when there is none or it is no `T`.
    template <class T = Node>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(findChild(name));
    }
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    // Place and size, in the parent's space.

    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }

    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float scaleX, float scaleY) { scale_ = {scaleX, scaleY}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }

    /// In degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    /// The pivot, in the unit square of the content. It is (0, 0) on a plain node and the centre on sprites and labels.
    Vec2 getAnchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(Vec2 anchorPoint) { anchorPoint_ = anchorPoint; }
    /// Whether the anchor point (the default) or the lower-left corner sits at the position.
    void setPlacedByAnchor(bool byAnchor) { placedByAnchor_ = byAnchor; }

    virtual Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    /// The upright box around the content, in the parent's space.
    virtual Rect getBoundingBox() const;

    Transform getTransformToParent() const;
    Transform getTransformToWorld() const;
    Vec2 toWorld(Vec2 localPoint) const { return getTransformToWorld().apply(localPoint); }
    Vec2 toLocal(Vec2 worldPoint) const { return getTransformToWorld().inverse().apply(worldPoint); }

    // Looks.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;

    Color3B getColor() const { return color_.rgb(); }
    void setColor(Color3B color) { color_ = withAlpha(color, color_.a); }
    uint8_t getOpacity() const { return color_.a; }
    virtual void setOpacity(uint8_t opacity) { color_.a = opacity; }
    /// Whether the node's displayed colour (opacity) multiplies that of its children. Both are off at first.
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    /// Colour and opacity with what cascades from the ancestors.
    Color4B getDisplayedColor() const;

    /// Cuts the node and its subtree to the upright box around its content.
    void setClipping(bool clipping) { clipping_ = clipping; }
    /// A box of the node's own space that holds everything that the node and its subtree draw. While it lies wholly
    /// outside the clip, a frame skips the subtree: neither its transforms nor its pictures are worked out. A list
    /// gives one to each row, so that only the rows in view cost a frame anything. None at first.
    void setCullingBox(std::optional<Rect> box) { cullingBox_ = box; }
    /// Null stands for the standard shader.
    const std::shared_ptr<Shader>& getShader() const { return shader_; }
    void setShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    // Time. Each frame runs all actions, then the updates by rising priority, then the keyed calls. All of them wait
    // while the node is paused or not running; being hidden makes no difference.

    void runAction(Action action);
    void stopAllActions();
    /// Counts waiting actions too; a sequence or a spawn is one.
    int getRunningActionCount() const;

    /// Has `update` called every frame.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    /// Has the function called every frame with the frame's seconds. It replaces an earlier one of the same key.
    void schedule(std::string key, std::function<void(float)> function);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    /// Stops actions, the update and keyed calls, of this node only.
    void stopEverything();
    /// The same for the node and all below it.
    void stopSubtree();

    /// Affects this node only, not its children.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Whether the node is part of the running scene.
    bool isRunning() const { return running_; }
    /// Makes the subtree run. The tree does this by itself; call it only on a node that is to run without a parent.
    void enter();
    void exit();

    /// Draws the subtree.
    void visit(Renderer& renderer, const DrawState& inherited);
    /// Offers a turn of the mouse wheel (positive: away from the player) to the subtree, from the front to the back.
    bool offerWheel(Vec2 worldPoint, float notches);

protected:
    virtual void onEnter() {}
    virtual void onExit() {}
    /// Submits the node's own picture. It must not change the tree, and a run without a window seldom calls it.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// Answers true to keep the turn from the nodes behind.
    virtual bool onWheel(Vec2 /*worldPoint*/, float /*notches*/) { return false; }

private:
    struct RunningAction;

    Node* findChild(std::string_view name) const;
    Node* findChild(int tag) const;
    const std::vector<std::shared_ptr<Node>>& sortedChildren() const;
    void leaveParent();
    Color4B passedOn(Color4B displayed) const;
    void addTask(std::string key, int priority, std::function<void(float)> function);
    void stepActions(float dt);

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchorPoint_;
    Size contentSize_;
    float rotation_ = 0;
    Color4B color_ = withAlpha(kWhite);
    int zOrder_ = 0;
    bool visible_ = true;
    bool placedByAnchor_ = true;
    bool cascadeColor_ = false;
    bool cascadeOpacity_ = false;
    bool clipping_ = false;
    bool running_ = false;
    bool paused_ = false;
    mutable bool childrenSorted_ = true;
    mutable std::vector<std::shared_ptr<Node>> children_;
    std::shared_ptr<Shader> shader_;
    std::optional<Rect> cullingBox_;

    Node* parent_ = nullptr;
    uint64_t arrival_ = 0;
    uint64_t arrivalsSeen_ = 0;
    int tag_ = kNoTag;
    std::string name_;
    std::vector<std::shared_ptr<Task>> tasks_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    mutable std::shared_ptr<void> lifetime_;
};

/// Puts a node in the frame's pool.
void keepUntilFrameEnds(std::shared_ptr<Node> node);

/// Constructs a node that lives until the frame ends, unless a parent takes it.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    T* node = new T(std::forward<Arguments>(arguments)...);
    keepUntilFrameEnds(std::shared_ptr<Node>(static_cast<Node*>(node)));
    return node;
}

/// `make` without arguments, then the node's `init` with them; null when that fails.
template <class T, class... Arguments>
T* create(Arguments&&... arguments) {
    T* node = make<T>();
    return node->init(std::forward<Arguments>(arguments)...) ? node : nullptr;
}

}  // namespace engine

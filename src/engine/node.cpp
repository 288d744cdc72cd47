/*
 * Places nodes in their parents' space, works out their displayed colour and carries drawing and
 * wheel turns through the tree. Drawing runs downwards: `visit` hands each child a finished
 * transform and tint in a `DrawState`. The `getTransformToWorld` and `getDisplayedColor` queries
 * climb through `parent_` instead, so they work outside a frame too. The wheel takes the opposite
 * way to drawing, from front to back.
 */
#include "engine/node.h"

#include <algorithm>
#include <numbers>

#include "engine/renderer.h"

namespace engine {
namespace {

int liveNodes = 0;

}  // namespace

Node::Node() {
    ++liveNodes;
}

// The lifetime token goes first, so weak observers already see the node as gone while the teardown
// below runs handlers. Only a node that its parent does not own can still have a parent here.
// Children may outlive this node through other shares; clearing their `parent_` keeps them from
// later reaching into a dead `children_`.
Node::~Node() {
    lifetime_.reset();
    stopEverything();
    if (parent_) leaveParent();
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        child->exit();
    }
    --liveNodes;
}

int Node::liveCount() {
    return liveNodes;
}

std::string Node::getDescription() const {
    return "<Node | Tag = " + std::to_string(tag_) + ">";
}

std::shared_ptr<Node> Node::share() {
    if (auto owned = weak_from_this().lock()) return owned;
    return {std::shared_ptr<void>(), this};  // It lives by other means, so the share owns nothing.
}

// The token is made on first request, so a node that nobody watches costs no allocation.
std::weak_ptr<void> Node::lifetime() const {
    if (!lifetime_) lifetime_ = std::make_shared<char>();
    return lifetime_;
}

Transform Node::getTransformToParent() const {
    Transform transform{.xAxis = {scale_.x, 0}, .yAxis = {0, scale_.y}};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // Scale applies along the node's own axes, before the turn. At 90 degrees the x axis
        // becomes (0, -1) and the y axis (1, 0), which is clockwise with y pointing up.
        transform = {.xAxis = Vec2{cosine, -sine} * scale_.x, .yAxis = Vec2{sine, cosine} * scale_.y};
    }
    const Vec2 pivot{anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
    // With content 100 by 50, anchor (0.5, 0.5), scale 2 and position (200, 200), the pivot is
    // (50, 25) and the corner lies (-100, -50) from it. Placed by anchor, the origin is (100,
    // 150); otherwise it is (150, 175), because the unscaled corner sits at the position and
    // scaling spreads around the pivot.
    const Vec2 cornerFromPivot = -transform.applyToOffset(pivot);
    transform.origin = position_ + (placedByAnchor_ ? cornerFromPivot : pivot + cornerFromPivot);
    return transform;
}

Transform Node::getTransformToWorld() const {
    return parent_ ? parent_->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

Rect Node::getBoundingBox() const {
    return getTransformToParent().apply(Rect{{}, contentSize_});
}

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

Color4B Node::getDisplayedColor() const {
    return parent_ ? color_ * parent_->passedOn(parent_->getDisplayedColor()) : color_;
}

// White and 255 leave a product unchanged. Switching a cascade off therefore also shields the
// children from what this node inherited.
Color4B Node::passedOn(Color4B displayed) const {
    return withAlpha(cascadeColor_ ? displayed.rgb() : kWhite, cascadeOpacity_ ? displayed.a : 255);
}

void Node::visit(Renderer& renderer, const DrawState& inherited) {
    if (!visible_) return;
    const DrawState state{inherited.toWorld * getTransformToParent(), color_ * inherited.tint};
    const Rect outerClip = renderer.clip();
    // This return must stay ahead of `setClip`, since only the end of the function restores the
    // outer clip.
    if (cullingBox_ && !state.toWorld.apply(*cullingBox_).intersects(outerClip)) return;
    if (clipping_) renderer.setClip(outerClip.intersection(state.toWorld.apply(Rect{{}, contentSize_})));

    const DrawState forChildren{state.toWorld, passedOn(state.tint)};
    // This is the live list, not a copy, so a change to the tree during drawing would invalidate
    // the iterator shared by both loops.
    const auto& children = sortedChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder_ < 0; ++child) (*child)->visit(renderer, forChildren);
    draw(renderer, state);
    for (; child != children.end(); ++child) (*child)->visit(renderer, forChildren);

    renderer.setClip(outerClip);
}

bool Node::offerWheel(Vec2 worldPoint, float notches) {
    if (!visible_) return false;
    if (clipping_ && !Rect{{}, contentSize_}.contains(toLocal(worldPoint))) return false;
    // A copy, so a handler may change the tree. The node itself is asked last, even after children
    // with a negative z-order, and the first taker ends the search.
    const auto children = getChildren();
    const auto takesIt = [&](Node* child) { return child->offerWheel(worldPoint, notches); };
    return std::any_of(children.rbegin(), children.rend(), takesIt) || onWheel(worldPoint, notches);
}

}  // namespace engine

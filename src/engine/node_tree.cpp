/*
 * Keeps the tree's structure: who owns whom, in which order children stand and which nodes are
 * running. A node's `parent_` and its entry in that parent's `children_` change together. Sorting
 * is put off: changes only clear `childrenSorted_`, and `sortedChildren` restores the order when
 * somebody reads it. Entering and leaving the running scene spread through the subtree from here.
 */
#include <algorithm>
#include <utility>

#include "engine/node.h"

namespace engine {

void Node::addChild(Node* child) {
    if (!child) return;
    // The share is taken before the child leaves its old parent, whose entry may be the last thing
    // keeping it alive. Such a move exits the child but keeps its actions and scheduled calls,
    // unlike a removal.
    auto share = child->share();
    if (child->parent_) {
        child->exit();
        child->leaveParent();
    }
    child->parent_ = this;
    child->arrival_ = ++arrivalsSeen_;
    // Comparing with the last child is enough, because a newcomer has the highest arrival number.
    // After z-orders 0 and 5, another 5 keeps the order, while a 3 breaks it.
    if (!children_.empty() && children_.back()->zOrder_ > child->zOrder_) childrenSorted_ = false;
    children_.push_back(std::move(share));
    if (running_) child->enter();
}

void Node::addChild(Node* child, int zOrder) {
    if (child) child->setZOrder(zOrder);
    addChild(child);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder, std::string name) {
    if (child) child->setName(std::move(name));
    addChild(child, zOrder);
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The pool must hold the node before it leaves its parent, or it could be destroyed halfway
    // through. Stopping comes after `exit`, so whatever `onExit` schedules is stopped as well.
    keepUntilFrameEnds(share());
    leaveParent();
    exit();
    stopSubtree();
}

void Node::removeChildByName(std::string_view name) {
    if (Node* child = findChild(name)) child->removeFromParent();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = findChild(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    // Walks a copy, since each removal erases from `children_`.
    for (Node* child : getChildren()) child->removeFromParent();
}

void Node::leaveParent() {
    // `parent_` is cleared before the erase, which may drop the last share in this node; no member
    // may be touched afterwards. The node must have a parent that lists it.
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    siblings.erase(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get));
}

void Node::stopSubtree() {
    stopEverything();
    for (const auto& child : children_) child->stopSubtree();
}

std::vector<Node*> Node::getChildren() const {
    std::vector<Node*> children;
    children.reserve(children_.size());
    for (const auto& child : sortedChildren()) children.push_back(child.get());
    return children;
}

Node* Node::findChild(std::string_view name) const {
    for (const auto& child : sortedChildren()) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

Node* Node::findChild(int tag) const {
    for (const auto& child : sortedChildren()) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

void Node::setZOrder(int zOrder) {
    if (parent_ && zOrder != zOrder_) parent_->childrenSorted_ = false;
    zOrder_ = zOrder;
}

const std::vector<std::shared_ptr<Node>>& Node::sortedChildren() const {
    if (!childrenSorted_) {
        // The sort is not stable by itself; the arrival number settles equal z-orders.
        std::ranges::sort(children_, {}, [](const auto& child) { return std::pair(child->zOrder_, child->arrival_); });
        childrenSorted_ = true;
    }
    return children_;
}

void Node::enter() {
    if (running_) return;
    // Set before `onEnter`, so that children added there enter at once and the loop passes them
    // without effect. The parent check skips children that a sibling's handler has taken away.
    running_ = true;
    onEnter();
    for (Node* child : getChildren()) {
        if (child->parent_ == this) child->enter();
    }
}

void Node::exit() {
    if (!running_) return;
    running_ = false;
    // Children exit before their parent's `onExit`, the reverse of entering.
    for (Node* child : getChildren()) child->exit();
    onExit();
}

}  // namespace engine

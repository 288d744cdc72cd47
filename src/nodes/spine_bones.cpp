/*
 * Ties other nodes to the bones and slots of the skeleton. Attachments are kept in two maps, one
 * by child name and one by node, and a single pass over both places each node at its bone and
 * forgets those it cannot place. That pass runs on attaching and again in the node's update.
 */
#include "nodes/spine_advance.h"

void SpineAdvance::attachBoneByChildName(const std::string& boneName, const std::string& childName) {
    // Attaching a name again replaces its bone. The child must already have been added: the pass
    // below drops a name that it cannot find.
    childBones_[childName] = boneName;
    updateAttachedBone();
}

void SpineAdvance::attachBoneByNode(const std::string& boneName, Node* node) {
    if (!node) return;
    nodeBones_[node] = {node, boneName};
    updateAttachedBone();
}

void SpineAdvance::updateAttachedBone() {
    std::erase_if(childBones_,
                  [this](const auto& child) { return !placeAtBone(getChildByName(child.first), child.second); });
    // The pointer used as key may be stale, so only the weak reference is asked for the node.
    std::erase_if(nodeBones_,
                  [this](const auto& entry) { return !placeAtBone(entry.second.node.get(), entry.second.boneName); });
}

/// False when the node or the bone is not there.
bool SpineAdvance::placeAtBone(Node* node, const std::string& boneName) const {
    const engine::Bone* bone = getPose().findBone(boneName);
    if (!node || !bone) return false;
    node->setPosition(bone->worldPosition());
    return true;
}

void SpineAdvance::setAttributeBoneAndSlot(Node* node, const std::string& name) const {
    if (!node) return;
    if (const engine::Bone* bone = getPose().findBone(name)) {
        node->setPosition(bone->worldPosition());
        node->setScale(bone->worldScale().x, bone->worldScale().y);
    }
    // The cast drops the fraction: an alpha of 0.5 gives 127.
    if (const engine::Slot* slot = getPose().findSlot(name))
        node->setOpacity(static_cast<uint8_t>(slot->color.a * 255));
}

void SpineAdvance::calculateSlotRect(const std::string& slotName, engine::Rect& rect, SpineBounds& bounds) const {
    const engine::Slot* slot = getPose().findSlot(slotName);
    if (!slot) {
        // The caller's `bounds` stay untouched in this case.
        rect = {{0, 0}, {1, 1}};
        return;
    }
    spSkeletonBound_update(bounds, getPose(), slot);
    for (float* extreme : {&bounds.minX, &bounds.maxX, &bounds.minY, &bounds.maxY}) *extreme *= getScaleX();
    rect = {{bounds.minX, bounds.minY}, {bounds.maxX - bounds.minX, bounds.maxY - bounds.minY}};
}

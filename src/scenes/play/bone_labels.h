#pragma once

#include <array>
#include <string>

#include "core/property.h"
#include "nodes/vell_node.h"

/// A slot for one rising label. It keeps its node from one flight to the next.
class Bone {
public:
    PROPERTY(bool, Use);
    PROPERTY(float, Dt);  ///< Seconds in flight.

    engine::Weak<VellNode> labelNode;
};

/// The "+12" labels over dogs that find bones. A howling makes hundreds of them, so their nodes are used again.
class BoneLabels {
public:
    /// Starts a label at a point of the parent; with every slot in flight it is dropped.
    void addBoneDraw(engine::Node& parent, engine::Vec2 point, const std::string& amount);
    void updateBoneDrawMove(float dt);

private:
    static constexpr int kSlotCount = 100;

    std::array<Bone, kSlotCount> slots_;
};

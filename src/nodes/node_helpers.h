#pragma once

#include <array>
#include <string>

#include "nodes/vell_node.h"

namespace vell_util {

/// Whether the node, which must not be null, and all its ancestors are visible.
bool isRealVisible(const engine::Node* node);
/// The product of the vertical scales of the node and its ancestors; 1 for null.
float isRealScaleY(const engine::Node* node);

/// Both act on the node and its whole subtree.
void pauseAll(engine::Node* node);
void resumeAll(engine::Node* node);

/// Four lines of four values, in storage order.
std::string Mat4ToString(const std::array<float, 16>& matrix);

/// Walks the subtree and prints nothing: a place for a breakpoint.
void printNodes(const VellNode* node);
void printNodes(const engine::Node* node, const std::string& indentation);

}  // namespace vell_util

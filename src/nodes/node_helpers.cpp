/*
 * Helpers that walk a node tree, up through the parents for the total scale and down through the
 * children for pausing and resuming.
 */
#include "nodes/node_helpers.h"

#include <sstream>

namespace vell_util {

bool isRealVisible(const engine::Node* node) {
    return node->isVisibleInTree();
}

float isRealScaleY(const engine::Node* node) {
    float scale = 1;
    // The node's own scale counts too: 2 under a parent of 0.5 gives 1. A null node gives 1.
    for (; node; node = node->getParent()) scale *= node->getScaleY();
    return scale;
}

void pauseAll(engine::Node* node) {
    node->pause();
    for (engine::Node* child : node->getChildren()) pauseAll(child);
}

void resumeAll(engine::Node* node) {
    // Resumes the whole subtree, whether or not `pauseAll` was what paused a node.
    node->resume();
    for (engine::Node* child : node->getChildren()) resumeAll(child);
}

std::string Mat4ToString(const std::array<float, 16>& matrix) {
    constexpr size_t kColumns = 4;
    std::ostringstream text;
    // Four values to a line, in array order.
    for (size_t i = 0; i < matrix.size(); ++i) text << matrix[i] << ((i + 1) % kColumns == 0 ? "\n" : ",\t");
    return text.str();
}

void printNodes(const VellNode* node) {
    printNodes(node, "");
}

void printNodes(const engine::Node* node, const std::string& indentation) {
    for (const engine::Node* child : node->getChildren()) printNodes(child, indentation + "  ");
}

}  // namespace vell_util

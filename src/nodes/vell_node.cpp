/*
 * Sets nodes up to hand colour and opacity down, by switching on both cascades during init.
 */
#include "nodes/vell_node.h"

VellNode* VellNode::create() {
    return engine::create<VellNode>();
}

bool VellNode::init() {
    if (!Node::init()) return false;
    enableCascade(*this);
    setPlacedByAnchor(true);
    return true;
}

void enableCascade(engine::Node& node) {
    node.setCascadeColor(true);
    node.setCascadeOpacity(true);
}

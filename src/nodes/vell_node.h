#pragma once

#include "engine/node.h"

/// Base of the game's own nodes: once initialised, it passes its colour and opacity on to its children.
class VellNode : public engine::Node {
public:
    static VellNode* create();
    bool init() override;
};

/// Makes a node's colour and opacity multiply those of its children.
void enableCascade(engine::Node& node);

#pragma once

#include <string>

#include "engine/node.h"

/// Plays the action sets of the layout data. A null node or an unknown set makes each operation do nothing.
class VLUiAction {
public:
    /// What a step means by "back to the base".
    struct Base {
        engine::Vec2 position;
        float scaleX = 1;
        float scaleY = 1;
        int opacity = 255;
    };

    /// `picture`, which may be null, is the sprite of which a step can lay a pulsing copy over the node.
    static void runAction(engine::Node* node, engine::Node* picture, const std::string& id, const Base& base,
                          float delaySeconds);
    /// With the node's present values as the base.
    static void runAction(engine::Node* node, engine::Node* picture, const std::string& id);

    /// Makes the jump with which the set starts.
    static void setActionSetOffsetData(engine::Node* node, const std::string& id, engine::Vec2 basePosition);
    static std::string getActionSpineAnimation(const std::string& id);
};

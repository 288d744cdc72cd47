#pragma once

#include <cstdint>
#include <string>

#include "engine/node.h"

/// What the UI framework asks of the game. The answers given here are the harmless ones.
class VLUiEssentialComponent {
public:
    virtual ~VLUiEssentialComponent() = default;

    /// The node in whose space a touch effect's point is given.
    virtual engine::Node* getVisibleParent() { return nullptr; }
    /// True refuses the back key.
    virtual bool isExistEvent() { return false; }
    /// True refuses pushes by keycode and the removal of all scenes.
    virtual bool isCriticalError() { return false; }
    /// True when the game has dealt with the key; false leaves it to the top scene's layout.
    virtual bool pressBackKey() { return false; }
    /// Opens the quit prompt.
    virtual void pushSceneByEndGame() {}
    virtual void refreshByPopScene() {}
    virtual void checkConstructSceneList() {}
    virtual void addWarningMessage(const std::string& /*text*/) {}

    virtual bool isVisibleSwitch(const std::string& /*code*/) { return false; }
    virtual bool isExistVisibleSwitch(const std::string& /*code*/) { return false; }
    /// What a label shows for its layout's first and second text.
    virtual std::string convertDataWithText(const std::string& first, const std::string& /*second*/) { return first; }
    virtual std::string convertDataWithTexturePath(const std::string& path) { return path; }
    virtual void setRedPointCheck(bool /*check*/, const std::string& /*type*/) {}
    virtual void refreshRedPoint() {}
    /// Lets an object react to the change of the counter that it names.
    virtual bool refreshUiAction(engine::Node* /*node*/, const std::string& /*action*/, const std::string& /*keycode*/,
                                 std::int64_t /*change*/) {
        return true;
    }

    // Each fills the node that the manager has placed.
    virtual void createLetterBox(engine::Node* /*parent*/) {}
    virtual void createTouchEffect(engine::Node* /*parent*/, engine::Vec2 /*position*/) {}
    virtual void createStarEffect(engine::Node* /*parent*/, engine::Vec2 /*position*/) {}
    virtual void createSimpleLoading(engine::Node* /*parent*/) {}
};

// What a scene shows by the game's state: converted texts, visible switches and its chosen state node.

#include "core/text.h"
#include "nodes/node_helpers.h"
#include "nodes/spine_advance.h"
#include "ui/ui_action.h"
#include "ui/ui_bundles.h"
#include "ui/ui_manager.h"

using vell_util::isEmptyText;
using Type = VLUiObjectType;
using ValueType = vell_crypto::FakeCryptoData::Type;

namespace {

constexpr char kStateEntry[] = "state_name";
constexpr char kIndexEntry[] = "main_select_index";

bool isLabel(const VLUiObject& object) {
    return object.getObjectType() == Type::Text || object.getObjectType() == Type::DynamicText;
}

/// Inside a repeated group, each copy may have a switch of its own.
std::string switchCodeOf(const VLUiObject& object) {
    const std::string& code = object.getLinkGameCommand();
    const auto* parent = dynamic_cast<VLUiObject*>(object.getParent());
    if (uiManager().isExistVisibleSwitch(code) || !parent || parent->getBaseData().index == 0) return code;
    return code + "_" + std::to_string(parent->getBaseData().index);
}

bool loopIfAble(const VLUiObject& object, const char* animation) {
    SpineAdvance* spine = object.getSpineAdvance();
    return spine && spine->hasAnimation(animation) && spine->setAnimation(0, animation, true);
}

void applyVisibleSwitch(VLUiObject& object) {
    if (uiManager().isVisibleSwitch(switchCodeOf(object))) {
        object.setVisible(true);
        loopIfAble(object, "wait");
    } else if (!loopIfAble(object, "lock")) {
        object.setVisible(false);
    }
}

/// A state node's two touch actions serve as its entrance and its exit.
void showStateNode(VLUiObject& node, bool visible) {
    if (node.isVisible() == visible) return;
    const std::string actionId = node.getActionID(visible ? VLUiState::Pressed : VLUiState::TouchEndAction);
    if (isEmptyText(actionId)) {
        node.setVisible(visible);
    } else {
        VLUiAction::runAction(&node, nullptr, actionId);
    }
}

}  // namespace

void VLUiScene::refresh() {
    VLUiManager& manager = uiManager();
    manager.refreshSceneByConvertData();
    setUiObjectStateFromVisibleSwitch();
    manager.resetModifyActionKeycodes();
    manager.setRedPointCheck(true, getSceneData().getRedPointType());
    manager.refreshRedPoint();
}

void VLUiScene::checkConvertObject(VLUiObject* object) {
    const bool isSprite = object->getObjectType() == Type::Sprite;
    if (!isSprite && !isLabel(*object)) return;
    const std::string source = isSprite ? object->getBaseData().normalTexturePath : object->getText(0);
    if (source.starts_with("convert")) convertObjects_.emplace_back(object);
}

void VLUiScene::refreshConvertObjects() {
    const std::vector<VLUiObject*> objects = living(convertObjects_);
    for (VLUiObject* object : objects) {
        const VLUiObjectData& data = object->getBaseData();
        if (isLabel(*object)) {
            object->setString(uiManager().convertDataWithText(object->getText(0), object->getText(1)));
        } else {
            object->setTexture(data.normalTexturePath);
        }
        refreshModifyAction(object, data.subCommand, data.commandKeys[0]);
    }
    for (VLUiObject* object : objects) {
        if (object->isCommandBeginRun()) object->runCommandFunction();
    }
}

void VLUiScene::refreshModifyAction(VLUiObject* object, const std::string& subCommand, const std::string& commandKey) {
    uiManager().refreshUiAction(object, subCommand, commandKey);
}

void VLUiScene::setUiObjectStateFromVisibleSwitch() {
    for (VLUiObject* object : getObjects()) {
        if (!isEmptyText(object->getLinkGameCommand())) applyVisibleSwitch(*object);
    }
}

void VLUiScene::setSceneState(const std::string& key) {
    const auto chosen = stateNodes_.find(key);
    if (chosen == stateNodes_.end() || !chosen->second || chosen->second->getRunningActionCount() > 0) return;
    currentState_ = key;
    for (const auto& [stateKey, node] : stateNodes_) {
        if (node) showStateNode(*node.get(), stateKey == key);
    }
    refreshSpineAnimationWithStateChange();
}

void VLUiScene::refreshSpineAnimationWithStateChange() {
    for (VLUiObject* object : getObjects()) {
        const VLUiObjectData& data = object->getBaseData();
        const bool playsOnce = !data.animationRepeat && !isEmptyText(data.beginAnimation);
        if (playsOnce && vell_util::isRealVisible(object)) UiRef(object).animate(data.beginAnimation, false);
    }
}

void VLUiScene::remember(Memory& memory) const {
    memory[kStateEntry].type = ValueType::String;
    memory[kStateEntry].text = currentState_;
    memory[kIndexEntry].type = ValueType::Int64;
    memory[kIndexEntry].integer = mainSelectedIndex_;
}

void VLUiScene::restore(Memory& memory) {
    const auto& state = memory[kStateEntry];
    if (state.type == ValueType::String) setSceneState(state.text);
    const auto& index = memory[kIndexEntry];
    setMainSelectedIndex(index.type == ValueType::Int64 ? static_cast<int>(index.integer) : 0);
}

/*
 * Runs the stack of open scenes, whose last element is the top, and answers questions about it.
 * Pushes, pops and a wished-for scene list wait in queues and flags until update works them off:
 * removals first, then a pop or the pushes, then visible switches, music and the scene list, and
 * after these the scenes' own updates. Lookups of objects go to the top scene and give null or 0
 * on an empty stack.
 */
#include "ui/ui_manager.h"

#include <algorithm>
#include <ranges>

#include "ui/ui_bundles.h"

VLUiManager::VLUiManager() {
    VLUiManager::init();
}

bool VLUiManager::init() {
    if (!VellNode::init()) return false;
    scheduleUpdate();
    initEffectLayer();
    initializeCommonCommandFunction();
    return true;
}

void VLUiManager::update(float dt) {
    updateRemovals();
    // While a pop is requested, the pushes wait.
    if (popRequested_) {
        updatePopScene();
    } else {
        updatePushes();
    }
    // The flag is cleared before the call, so a switch that is marked during it is handled in the
    // next frame.
    if (std::exchange(visibleSwitchDirty_, false)) setStateFromVisibleSwitch(getTopScene());
    updateBgm();
    checkConstructSceneList();
    // A scene's update may remove scenes, itself too.
    for (VLUiScene* scene : Scenes(sceneStack_)) {
        // The loop runs over a copy, so changes to the stack cannot break it, and this test skips
        // a scene that an earlier one removed. A scene added meanwhile gets its first update here
        // in the next frame.
        if (isOnStack(scene)) scene->update(dt);
    }
    updateSimpleLoading();
}

void VLUiManager::updateBgm() {
    // The order of the tests matters: on an empty stack the flag is not cleared, so the music is
    // chosen once a scene is there. The highest scene that plays something ends the search.
    if (sceneStack_.empty() || !std::exchange(bgmDirty_, false)) return;
    for (VLUiScene* scene : sceneStack_ | std::views::reverse) {
        if (scene->playBGM()) return;
    }
}

// Also finds scenes that still wait to be pushed, so the result need not be on the stack yet.
VLUiScene* VLUiManager::getScene(const std::string& keycode) const {
    for (const Scenes* scenes : {&sceneStack_, &pendingNetworkPushes_, &pendingPlainPushes_}) {
        const auto found = std::ranges::find(*scenes, keycode, &VLUiScene::getKeycode);
        if (found != scenes->end()) return *found;
    }
    return nullptr;
}

bool VLUiManager::isTopScene(const std::string& keycode) const {
    return !sceneStack_.empty() && getTopScene()->getKeycode() == keycode;
}

VLUiScene* VLUiManager::getSceneByIndex(int index) const {
    // Counts from 1 at the bottom; 0 and numbers above the count give null.
    return index >= 1 && index <= getSceneCount() ? sceneStack_[index - 1] : nullptr;
}

bool VLUiManager::isOnStack(const VLUiScene* scene) const {
    return std::ranges::find(sceneStack_, scene) != sceneStack_.end();
}

bool VLUiManager::hasPendingPush() const {
    return !pendingPlainPushes_.empty() || !pendingNetworkPushes_.empty();
}

bool VLUiManager::hasPendingChange() const {
    return popRequested_ || popAllRequested_ || !pendingPopKeycodes_.empty() || !pendingPopScenes_.empty() ||
           hasPendingPush();
}

bool VLUiManager::isRunningAction() const {
    // An empty stack counts as idle, even with pushes waiting.
    return !sceneStack_.empty() && (hasPendingChange() || getTopScene()->getState() != VLUiSceneState::Ready);
}

void VLUiManager::controlSceneVisible() {
    bool visible = true;
    // Walks down from the scene below the top; the top is left as it is. A scene gets the
    // visibility decided above it, and then decides for those below: an opaque one that is Ready
    // hides them, one that is Closing or in a later state shows them again. The comparison relies
    // on the order of the states.
    for (VLUiScene* scene : sceneStack_ | std::views::reverse | std::views::drop(1)) {
        scene->setSceneVisible(visible);
        if (scene->getState() >= VLUiSceneState::Closing) visible = true;
        if (scene->getState() == VLUiSceneState::Ready && scene->getSceneData().isOpaque()) visible = false;
    }
}

VLUiManager::Scenes VLUiManager::uncoveredScenes() const {
    Scenes scenes;
    for (VLUiScene* scene : sceneStack_ | std::views::reverse) {
        scenes.push_back(scene);
        // The opaque scene itself still belongs to the result, which runs from the top down.
        if (scene->getSceneData().isOpaque()) break;
    }
    return scenes;
}

void VLUiManager::refresh() {
    for (VLUiScene* scene : uncoveredScenes()) scene->refresh();
}

void VLUiManager::refreshSceneByConvertData() {
    for (VLUiScene* scene : uncoveredScenes()) scene->refreshConvertObjects();
}

void VLUiManager::constructSceneList(const Keycodes& keycodes) {
    if (isMatchSceneList(keycodes)) return;
    sceneListToConstruct_ = keycodes;
    sceneListPending_ = true;
}

bool VLUiManager::isMatchSceneList(const Keycodes& keycodes) const {
    // Both lists are copies because the comparison uses them up.
    Keycodes wanted = keycodes;
    Keycodes open;
    for (const VLUiScene* scene : sceneStack_) open.push_back(scene->getKeycode());
    return isMatchSceneList(wanted, open);
}

// Strips equal keycodes from the top of both lists and matches when no wanted one is left. Wanted
// B, C on open A, B, C matches and leaves A; wanted A, C stops at A against B and fails. What
// remains shows the caller where the lists part. An empty wish matches any stack.
bool VLUiManager::isMatchSceneList(Keycodes& wanted, Keycodes& open) {
    while (!wanted.empty() && !open.empty() && wanted.back() == open.back()) {
        wanted.pop_back();
        open.pop_back();
    }
    return wanted.empty();
}

void VLUiManager::checkConstructSceneList() {
    // A wished-for list waits until no change is pending and the top scene is Ready.
    if (!sceneListPending_ || isRunningAction()) return;
    sceneListPending_ = false;
    essentialComponent_->checkConstructSceneList();
}

void VLUiManager::setStateFromVisibleSwitch(VLUiScene* scene) {
    if (scene) scene->setUiObjectStateFromVisibleSwitch();
}

VLUiObject* VLUiManager::getUiObjectNodeByVisibleSwitchCode(const std::string& code) const {
    return sceneStack_.empty() ? nullptr : getTopScene()->getUiObjectByVisibleSwitchCode(code);
}

VLUiObject* VLUiManager::getUiObjectNodeByName(const std::string& name, bool visibleOnly) const {
    return sceneStack_.empty() ? nullptr : getTopScene()->getUiObjectByName(name, visibleOnly);
}

engine::Node* VLUiManager::getUiObjectNodeByNameList(const std::vector<std::string>& names, bool visibleOnly) const {
    Node* node = names.empty() ? nullptr : getUiObjectNodeByName(names.front(), false);
    // Each further name is searched under the node found before it. One missing link makes the
    // result null.
    for (const std::string& name : names | std::views::drop(1)) {
        node = node ? node->getChildByName(name) : nullptr;
        if (node && visibleOnly && !node->isVisible()) return nullptr;
    }
    return node;
}

int VLUiManager::getUiObjectActionCount() const {
    return sceneStack_.empty() ? 0 : getTopScene()->getUiObjectActionCount();
}

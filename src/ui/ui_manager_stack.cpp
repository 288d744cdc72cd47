// How scenes come onto the stack and leave it.

#include <algorithm>
#include <ranges>

#include "core/text.h"
#include "engine/missing.h"
#include "nodes/graphics.h"
#include "ui/ui_loader.h"
#include "ui/ui_manager.h"

namespace {

// Takes scenes from creation through a queue onto the stack and off again. A push builds the
// scene, adds it hidden as a child and queues it; updatePushes later moves it to sceneStack_ and
// starts it. Plain pushes enter together, while network pushes enter singly and wait for their
// start function. Removals happen at once or are noted for updateRemovals and updatePopScene, and
// those from the stack end in removeFromStack. The stack and queues hold bare pointers, so a scene
// must leave them whenever it is detached.
constexpr int kZOrderPerScene = 100;

void detach(VLUiScene* scene) {
    scene->destroyEffectLayer();
    scene->removeAllChildren();
    // Last, because leaving the parent may free the scene.
    scene->removeFromParent();
}

bool holds(const VLUiManager::Keycodes& keycodes, const std::string& keycode) {
    return std::ranges::find(keycodes, keycode) != keycodes.end();
}

}  // namespace

VLUiScene* VLUiManager::createScene(const std::string& keycode) {
    UiLoader* loader = UiLoader::getInstance();
    if (!loader->hasScene(keycode)) {
        // A blank keycode isn't reported, since pushSceneInit also asks for effect scenes that a
        // record may leave unnamed.
        if (!vell_util::isEmptyText(keycode)) engine::reportMissing("layout", keycode);
        return nullptr;
    }
    const auto record = loader->getUiSceneDataBundle(keycode);
    const int opacity = record->getBackGroundOpacity();
    if (const auto creator = sceneCreators_.find(keycode); creator != sceneCreators_.end() && creator->second) {
        return creator->second(this, keycode, record->getBeginAction(), record->getEndAction(), opacity, true);
    }
    return VLUiScene::create(keycode, record->getBeginAction(), record->getEndAction(), opacity, true);
}

VLUiScene* VLUiManager::pushScene(const std::string& keycode) {
    return isCriticalError() ? nullptr : pushScene(createScene(keycode));
}

VLUiScene* VLUiManager::pushScene(VLUiScene* scene) {
    return enqueue(scene, pendingNetworkPushes_);
}

VLUiScene* VLUiManager::pushSceneOnce(const std::string& keycode) {
    return enqueue(createScene(keycode), pendingPlainPushes_);
}

VLUiScene* VLUiManager::pushSceneSafety(const std::string& keycode) {
    return isScene(keycode) ? nullptr : pushScene(keycode);
}

VLUiScene* VLUiManager::enqueue(VLUiScene* scene, Scenes& queue) {
    if (!scene) return nullptr;
    // The old top loses touch as soon as a push is queued; enableTopScene gives it back when the
    // push fails or is dropped.
    if (VLUiScene* top = getTopScene()) top->setSceneTouchEnabled(false);
    pushSceneInit(scene);
    queue.push_back(scene);
    return scene;
}

void VLUiManager::pushSceneInit(VLUiScene* scene) {
    // Counts queued scenes too, so with two on the stack and one waiting this one gets 300.
    // refreshSceneZorder later sets the order by stack place.
    const int zOrder =
        (sceneStack_.size() + pendingNetworkPushes_.size() + pendingPlainPushes_.size()) * kZOrderPerScene;
    const UiSceneDataBundle& record = scene->getSceneData();
    scene->fillScreen();
    addChild(scene, zOrder);
    scene->createUpEffectLayer(createScene(record.getUpEffectScene()), this, zOrder + VLUiScene::kEffectSceneZOffset);
    scene->createDownEffectLayer(createScene(record.getDownEffectScene()), this,
                                 zOrder - VLUiScene::kEffectSceneZOffset);
    scene->setSceneVisible(false);
}

// One branch runs per call: network pushes wait until the plain queue is empty, and the cleanup
// flag stays set until both are.
void VLUiManager::updatePushes() {
    if (!pendingPlainPushes_.empty()) {
        enterPlainPushes();
    } else if (!pendingNetworkPushes_.empty()) {
        updateNextPushScene();
    } else if (std::exchange(textureCleanupPending_, false)) {
        // Only in a quiet frame, so that a pop followed by a push does not drop what the new scene loads again.
        vell_graphics::removeUnusedTexture();
    }
}

void VLUiManager::enterPlainPushes() {
    // The queue is tested anew each round, so a plain push made while a scene opens enters in the
    // same pass.
    while (!pendingPlainPushes_.empty()) {
        VLUiScene* scene = moveToStack(pendingPlainPushes_);
        scene->setVisible(true);
        open(scene);
    }
}

void VLUiManager::updateNextPushScene() {
    if (networkStartPending_) return;
    VLUiScene* scene = pendingNetworkPushes_.front();
    if (const NetworkStartFunction start = getInitNetworkFunction(scene->getKeycode())) {
        // Set before the call, because the function may answer at once; set afterwards, it would
        // stay true and block the queue.
        networkStartPending_ = true;
        // The answer can come after the manager or the scene is gone, hence the weak references.
        start([manager = engine::Weak(this), awaited = engine::Weak(scene)](const FlowResult& result) {
            if (manager) manager->finishNetworkStart(awaited.get(), result);
        });
    } else {
        moveToStack(pendingNetworkPushes_)->setSceneVisible(true);
        open(scene);
    }
    visibleSwitchDirty_ = true;
}

void VLUiManager::finishNetworkStart(VLUiScene* scene, const FlowResult& result) {
    // Cleared for a failed or outdated answer as well, or no further network push could start.
    networkStartPending_ = false;
    // The scene may have been dropped meanwhile, and the answer says nothing about the next in the queue.
    if (pendingNetworkPushes_.empty() || pendingNetworkPushes_.front() != scene) return;
    if (result.code != ResultCode::kSuccess) {
        std::erase(pendingNetworkPushes_, scene);
        detach(scene);
        enableTopScene();
        return;
    }
    moveToStack(pendingNetworkPushes_)->setSceneVisible(true);
    scene->initializeByNetwork();
    open(scene);
}

VLUiScene* VLUiManager::moveToStack(Scenes& queue) {
    VLUiScene* scene = queue.front();
    queue.erase(queue.begin());
    // Must come before the push, since it resets the touched object of whichever scene is on top.
    clearAllUserInput();
    sceneStack_.push_back(scene);
    return scene;
}

void VLUiManager::open(VLUiScene* scene) {
    scene->setState(VLUiSceneState::Begin);
    noteStackChange();
}

void VLUiManager::noteStackChange() {
    bgmDirty_ = true;
    refreshSceneZorder();
}

void VLUiManager::refreshSceneZorder() {
    // Closes the gaps after a removal: of scenes at 0, 100 and 200, losing the middle one moves
    // the last to 100.
    for (int index = 0; index < getSceneCount(); ++index) sceneStack_[index]->setSceneZOrder(index * kZOrderPerScene);
}

void VLUiManager::enableTopScene() {
    if (VLUiScene* top = getTopScene()) top->setSceneTouchEnabled(true);
}

bool VLUiManager::isWhiteList(const std::string& keycode) const {
    return holds(whiteList_, keycode);
}

bool VLUiManager::popScene() {
    if (sceneStack_.empty() || isWhiteList(getTopScene()->getKeycode())) return false;
    requestPop();
    return true;
}

void VLUiManager::requestPop() {
    // A second request before the first is done changes nothing, so two quick calls close one
    // scene.
    if (!std::exchange(popRequested_, true)) sceneToPop_ = getTopScene();
}

// Removing `sceneToPop_` in any way withdraws the request, so that scene is always on the stack here.
void VLUiManager::updatePopScene() {
    // The first call picks the top scene afresh, as another may have entered since the request,
    // and starts its closing. Later calls wait until it is ready to be destroyed.
    if (sceneToPop_->getState() < VLUiSceneState::Closing) {
        sceneToPop_ = getTopScene();
        sceneToPop_->setState(VLUiSceneState::Closing);
    } else if (sceneToPop_->isSceneDestroyReady()) {
        popSceneOnceByObject(sceneToPop_.get());
    }
}

bool VLUiManager::popSceneOnce() {
    return popSceneOnceByObject(getTopScene());
}

bool VLUiManager::popSceneOnce(const std::string& keycode) {
    // Searched from the top, so of several scenes with this keycode only the uppermost goes.
    // Queued ones are dropped only if the stack has none.
    for (VLUiScene* scene : sceneStack_ | std::views::reverse) {
        if (scene->getKeycode() == keycode) return popSceneOnceByObject(scene);
    }
    const bool dropped = dropQueued(keycode);
    noteStackChange();
    return dropped;
}

bool VLUiManager::popSceneOnceByObject(VLUiScene* scene) {
    const bool found = isOnStack(scene);
    if (found) removeFromStack(scene);
    noteStackChange();
    return found;
}

void VLUiManager::removeFromStack(VLUiScene* scene) {
    scene->endListener();
    // Compared before detach, which may free the scene and empty the weak reference.
    if (scene == sceneToPop_.get()) popRequested_ = false;
    detach(scene);
    std::erase(sceneStack_, scene);
    // With a push pending, the scene below stays without touch and isn't refreshed, as another is
    // about to cover it.
    if (!sceneStack_.empty() && !hasPendingPush()) {
        enableTopScene();
        getTopScene()->refresh();
        essentialComponent_->refreshByPopScene();
    }
    textureCleanupPending_ = true;
    controlSceneVisible();
}

bool VLUiManager::dropQueued(const std::string& keycode) {
    if (!isScene(keycode)) return false;
    // Drops all queued scenes of this keycode. None may be on the stack: getScene would keep
    // answering that one and the loop would not end.
    while (VLUiScene* scene = getScene(keycode)) {
        std::erase(pendingNetworkPushes_, scene);
        std::erase(pendingPlainPushes_, scene);
        detach(scene);
    }
    enableTopScene();
    textureCleanupPending_ = true;
    return true;
}

void VLUiManager::popAllScene() {
    if (isCriticalError()) return;
    while (!sceneStack_.empty()) popSceneOnce();
}

bool VLUiManager::popSceneOnceNext() {
    for (const VLUiScene* scene : sceneStack_ | std::views::reverse) {
        // Skips keycodes already queued, so on a stack of A and B two calls in one frame remove B
        // and then A.
        if (!holds(pendingPopKeycodes_, scene->getKeycode())) return popSceneOnceNext(scene->getKeycode());
    }
    // Reached when each keycode is queued already. With two scenes of keycode A, the second call
    // queues A again and both go.
    return !sceneStack_.empty() && popSceneOnceNext(getTopScene()->getKeycode());
}

bool VLUiManager::popSceneOnceNext(const std::string& keycode) {
    // getScene prefers the stack, so here the scene is at most queued and can be dropped at once.
    if (!isOnStack(getScene(keycode))) return popSceneOnce(keycode);
    pendingPopKeycodes_.push_back(keycode);
    return false;
}

bool VLUiManager::popSceneOnceNextByObject(VLUiScene* scene) {
    if (!isOnStack(scene)) return true;
    pendingPopScenes_.emplace_back(scene);
    return false;
}

void VLUiManager::updateRemovals() {
    // One kind of removal is handled per call; the others wait for the next.
    if (std::exchange(popAllRequested_, false)) {
        popAllScene();
    } else if (!pendingPopKeycodes_.empty()) {
        // The list is taken out first, so a removal requested during the loop waits for a later
        // call and can't disturb the iteration.
        for (const std::string& keycode : std::exchange(pendingPopKeycodes_, {})) popSceneOnce(keycode);
    } else {
        for (const auto& scene : std::exchange(pendingPopScenes_, {})) popSceneOnceByObject(scene.get());
    }
}

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "account/flow_result.h"
#include "core/singleton.h"
#include "ui/essential_component.h"
#include "ui/ui_scene.h"

/// Owns the screens: a stack of scenes of which the top one has the player's input. Pushes and most removals are
/// queued and happen in `update`, where in one frame either a pop advances or scenes enter, never both.
class VLUiManager : public VellNode, public Singleton<VLUiManager> {
public:
    using Keycodes = std::vector<std::string>;
    using SceneCreator =
        std::function<VLUiScene*(VLUiManager*, const std::string& keycode, const std::string& beginAction,
                                 const std::string& endAction, int opacity, bool useScreenAnchor)>;
    /// Must call its argument exactly once, on the main thread. Any code but success keeps the scene from opening.
    using NetworkStartFunction = std::function<void(FlowCallback)>;

    VLUiManager();
    bool init() override;
    void update(float dt) override;

    // Opening. Each answers the scene, built but still hidden, for the caller to configure; null for an unlisted
    // keycode.

    VLUiScene* createScene(const std::string& keycode);
    /// The scene enters after any pending pop, one a frame, once its network start function has succeeded.
    VLUiScene* pushScene(const std::string& keycode);
    VLUiScene* pushScene(VLUiScene* scene);
    /// The scene enters ahead of those, and without a network start function.
    VLUiScene* pushSceneOnce(const std::string& keycode);
    /// Null when such a scene is open or queued already.
    VLUiScene* pushSceneSafety(const std::string& keycode);

    // Closing.

    /// Closes, with its end action, whatever is on top at the next update. Refused for a white-listed top scene, and
    /// forgotten when the present top scene is removed first.
    bool popScene();
    /// These remove at once, without an end action, and answer whether they did. By keycode, queued scenes count too.
    bool popSceneOnce();
    bool popSceneOnce(const std::string& keycode);
    bool popSceneOnceByObject(VLUiScene* scene);
    /// The same at the next update. Each answers false when it has queued the removal.
    bool popSceneOnceNext();
    bool popSceneOnceNext(const std::string& keycode);
    bool popSceneOnceNextByObject(VLUiScene* scene);
    /// Queued pushes stay queued.
    void popAllScene();

    /// The keycodes that `popScene` refuses to close.
    void addWhiteList(const std::string& keycode) { whiteList_.push_back(keycode); }
    void removeWhiteList(const std::string& keycode) { std::erase(whiteList_, keycode); }
    void resetWhiteList() { whiteList_.clear(); }
    bool isWhiteList(const std::string& keycode) const;

    // The stack.

    /// Bottom first.
    const std::vector<VLUiScene*>& getSceneStack() const { return sceneStack_; }
    /// The lowest on the stack, or else a queued one.
    VLUiScene* getScene(const std::string& keycode) const;
    bool isScene(const std::string& keycode) const { return getScene(keycode) != nullptr; }
    VLUiScene* getTopScene() const { return sceneStack_.empty() ? nullptr : sceneStack_.back(); }
    bool isTopScene(const std::string& keycode) const;
    /// The bottom scene is number 1.
    VLUiScene* getSceneByIndex(int index) const;
    int getSceneCount() const { return static_cast<int>(sceneStack_.size()); }
    /// Whether a scene is about to come or go, or the top one is not ready. False while the stack is empty.
    bool isRunningAction() const;
    /// Hides the scenes that a ready, opaque scene below the top one covers.
    void controlSceneVisible();
    /// These two go from the top scene down to the first opaque one.
    void refresh();
    void refreshSceneByConvertData();

    // Input. The three touch entries answer whether the UI has used the touch up.

    bool touchesBegan(const engine::Touch& touch);
    bool touchesMoved(const engine::Touch& touch);
    bool touchesEnded(const engine::Touch& touch);
    /// Whether a touch would be handed to the top scene now.
    bool isAcceptingTouches() const;
    bool getTouchLock() const { return touchLock_; }
    void setTouchLock(bool locked) { touchLock_ = locked; }
    void addTouchBlackList(const std::string& keycode) { touchBlackList_.push_back(keycode); }
    void removeTouchBlackList(const std::string& keycode) { std::erase(touchBlackList_, keycode); }
    void resetTouchBlackList() { touchBlackList_.clear(); }
    bool isTouchBlackList(const std::string& keycode) const;
    /// Whether a touch that no object takes goes on to the game.
    bool isTouchAlive() const;
    void resetTouchedObject();
    void clearAllUserInput() { resetTouchedObject(); }
    void keyBegan(engine::Key key);
    void keyEnded(engine::Key key);
    /// False only when there is no scene to give the key to.
    bool controlBackKeyPressed();

    // Registries. A later entry replaces an earlier one of the same name.

    void setEssentialComponent(std::shared_ptr<VLUiEssentialComponent> component);
    void addSceneCreator(const std::string& keycode, SceneCreator creator);
    /// Registers the creator of a class under its `kKeycode`.
    template <class Scene>
    void addSceneClass() {
        addSceneCreator(Scene::kKeycode,
                        [](VLUiManager*, const auto&... arguments) { return VLUiScene::create<Scene>(arguments...); });
    }
    void addSceneBeginNetworkFunction(const std::string& keycode, NetworkStartFunction function);
    NetworkStartFunction getInitNetworkFunction(const std::string& keycode) const;
    void addCommandFunction(const std::string& name, CommandFunction function);
    /// Gives the object the command of that name; an unknown name leaves it without one.
    void setCommandFunction(VLUiScene* scene, VLUiObject* object, const std::string& name) const;

    bool pushSceneCommand(const CommandFunctionParameter& parameter);
    bool popSceneCommand(const CommandFunctionParameter&) { return popScene(); }
    /// Removes every scene at the next update.
    void popAllSceneCommand(const CommandFunctionParameter&);

    /// An unknown keyword is logged, and counts as "none".
    static VLUiObjectType getObjectTypeWithText(const std::string& keyword);
    static Anchor getAnchorWithText(const std::string& keyword);

    // Changes of counters (such as a balance) since the last refresh, which objects can react to.

    void pushModifyActionKeycode(const std::string& keycode, std::int64_t amount);
    std::int64_t getModifyActionKeycode(const std::string& keycode) const;
    void resetModifyActionKeycodes() { modifyActionKeycodes_.clear(); }
    void refreshUiAction(Node* node, const std::string& action, const std::string& keycode);

    /// Unless the stack ends with these scenes, tells the hook so once nothing is running.
    void constructSceneList(const Keycodes& keycodes);
    bool isMatchSceneList(const Keycodes& keycodes) const;
    /// Whether `open` ends with `wanted`. Takes what matches off both.
    static bool isMatchSceneList(Keycodes& wanted, Keycodes& open);

    // Passed on to the hook.

    std::string convertDataWithText(const std::string& first, const std::string& second);
    std::string convertDataWithTexturePath(const std::string& path);
    bool isVisibleSwitch(const std::string& code) { return essentialComponent_->isVisibleSwitch(code); }
    bool isExistVisibleSwitch(const std::string& code) { return essentialComponent_->isExistVisibleSwitch(code); }
    void setRedPointCheck(bool check, const std::string& type) { essentialComponent_->setRedPointCheck(check, type); }
    void refreshRedPoint() { essentialComponent_->refreshRedPoint(); }
    void addWarningMessage(const std::string& text) { essentialComponent_->addWarningMessage(text); }
    bool isExistEvent() { return essentialComponent_->isExistEvent(); }
    bool isCriticalError() { return essentialComponent_->isCriticalError(); }

    // The top scene's objects.

    /// Has the top scene apply the visible switches at the next update; or, given one, that scene now.
    void setStateFromVisibleSwitch() { visibleSwitchDirty_ = true; }
    void setStateFromVisibleSwitch(VLUiScene* scene);
    VLUiObject* getUiObjectNodeByVisibleSwitchCode(const std::string& code) const;
    VLUiObject* getUiObjectNodeByName(const std::string& name, bool visibleOnly) const;
    /// From the object of the first name down through the children of the others.
    Node* getUiObjectNodeByNameList(const std::vector<std::string>& names, bool visibleOnly) const;
    int getUiObjectActionCount() const;
    static void setStringWithStringForm(const std::string& text, std::string& target) { target = text; }

    // What lies above all scenes.

    /// While an action runs on this very node, touches are refused.
    VellNode* getTopEffectLayer() const { return topEffectLayer_.get(); }
    void createLetterBox();
    void setLetterBoxVisible(bool visible);
    void createTouchEffect(engine::Vec2 position);
    void createStarEffect(engine::Vec2 position);
    /// Covers the screen and refuses touches until a scene of that keycode is ready.
    void startSimpleLoading(const std::string& keycode);
    void endSimpleLoading();
    bool isExistSimpleLoading() const;

private:
    using Scenes = std::vector<VLUiScene*>;

    VLUiScene* enqueue(VLUiScene* scene, Scenes& queue);
    void pushSceneInit(VLUiScene* scene);
    void updatePushes();
    void enterPlainPushes();
    void updateNextPushScene();
    void finishNetworkStart(VLUiScene* scene, const FlowResult& result);
    VLUiScene* moveToStack(Scenes& queue);
    void open(VLUiScene* scene);

    void requestPop();
    void updateRemovals();
    void updatePopScene();
    void removeFromStack(VLUiScene* scene);
    bool dropQueued(const std::string& keycode);
    void enableTopScene();
    void noteStackChange();

    bool isOnStack(const VLUiScene* scene) const;
    bool hasPendingPush() const;
    bool hasPendingChange() const;
    Scenes uncoveredScenes() const;
    void refreshSceneZorder();
    void updateBgm();
    void checkConstructSceneList();
    void initializeCommonCommandFunction();
    void initEffectLayer();
    void updateSimpleLoading();

    Scenes sceneStack_;
    Scenes pendingPlainPushes_;
    Scenes pendingNetworkPushes_;
    bool networkStartPending_ = false;
    bool popRequested_ = false;
    engine::Weak<VLUiScene> sceneToPop_;
    bool popAllRequested_ = false;
    Keycodes pendingPopKeycodes_;
    std::vector<engine::Weak<VLUiScene>> pendingPopScenes_;
    Keycodes whiteList_;

    bool textureCleanupPending_ = false;
    bool visibleSwitchDirty_ = false;
    bool bgmDirty_ = false;
    bool sceneListPending_ = false;
    Keycodes sceneListToConstruct_;

    bool touchLock_ = false;
    bool tapOutsideArmed_ = false;
    int followedTouchId_ = 0;  ///< 0 is both "none" and the first finger, which therefore never blocks another.
    Keycodes touchBlackList_;

    std::shared_ptr<VLUiEssentialComponent> essentialComponent_ = std::make_shared<VLUiEssentialComponent>();
    std::unordered_map<std::string, SceneCreator> sceneCreators_;
    std::unordered_map<std::string, NetworkStartFunction> beginNetworkFunctions_;
    std::unordered_map<std::string, CommandFunction> commandFunctions_;
    std::map<std::string, std::int64_t> modifyActionKeycodes_;

    engine::Weak<VellNode> topEffectLayer_;
    std::string loadingSceneKeycode_;
};

inline VLUiManager& uiManager() {
    return *VLUiManager::getInstance();
}

/// `VLUiManager::pushScene` for a class with a `kKeycode`; null when the push was refused.
template <class Scene>
Scene* pushScene() {
    return dynamic_cast<Scene*>(uiManager().pushScene(Scene::kKeycode));
}

/// The open or queued scene of a class with a `kKeycode`, or null.
template <class Scene>
Scene* findScene() {
    return dynamic_cast<Scene*>(uiManager().getScene(Scene::kKeycode));
}

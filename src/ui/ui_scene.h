#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ui/fake_crypto_data.h"
#include "ui/ui_ref.h"

class UiObjectBundle;
class UiSceneDataBundle;

enum class VLUiSceneState {
    Created = 0,
    Ready = 1,    ///< The only state that takes touches.
    Begin = 2,    ///< Its begin action runs.
    Closing = 3,  ///< Its objects run their end actions.
    End = 4,      ///< Its own end action runs.
    Removable = 5,
};

/// Base of every screen and popup: the objects of one layout, their states and their touches. The UI manager creates,
/// updates and removes it. A screen overrides `initialize`, and calls the base first in whatever else it overrides.
class VLUiScene : public VellNode {
public:
    using Memory = std::map<std::string, vell_crypto::FakeCryptoData>;

    /// Null when the scene's `initialize` fails. An opacity above 0 puts black of that opacity behind the layout.
    template <class Scene = VLUiScene>
    static Scene* create(const std::string& keycode, const std::string& beginAction, const std::string& endAction,
                         int opacity, bool useScreenAnchor) {
        return engine::create<Scene>(keycode, beginAction, endAction, opacity, useScreenAnchor);
    }
    using VellNode::init;
    bool init(const std::string& keycode, const std::string& beginAction, const std::string& endAction, int opacity,
              bool useScreenAnchor);
    std::string getDescription() const override;
    const std::string& getKeycode() const { return keycode_; }
    const UiSceneDataBundle& getSceneData() const;

    // What screens override.

    /// Runs once, when the layout is built and before the scene is queued. False drops the scene.
    virtual bool initialize() { return true; }
    /// Runs when the keycode's network start function has succeeded, just before the scene opens.
    virtual void initializeByNetwork() {}
    void update(float dt) override;
    /// Runs when the scene is the top one again.
    virtual void refresh();
    /// Runs just before the scene is removed.
    virtual void endListener() {}
    /// Whether an object took the touch.
    virtual bool touchesBegan(const engine::Touch& touch);
    virtual void touchesMoved(const engine::Touch& touch);
    /// Whether the touch ended on the pressed object; also true while the scene takes no touches.
    virtual bool touchesEnded(const engine::Touch& touch);
    virtual void keyBegan(engine::Key) {}
    virtual void keyEnded(engine::Key) {}

    // What screens do all day.

    /// The first object of that name; "a/b" is the b below it. A miss is reported, and the handle then does nothing.
    UiRef ui(std::string_view path) const;
    /// Makes `list` show `count` copies of its hidden sample, one box size apart, and answers them in order.
    std::vector<UiRef> makeRows(std::string_view list, std::string_view sample, int count, int columns = 1);
    /// Wraps a callback that may come late (a reply, a video, a share), so that it is dropped once the scene is gone.
    template <class Callback>
    auto guarded(Callback callback) {
        return [scene = engine::Weak<VLUiScene>(this), callback = std::move(callback)](auto&&... arguments) {
            if (scene && !scene->hasLeftStack()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }
    void setPopupTitle(const std::string& title);
    /// Logs the path once, and lists it among the missing resources.
    void reportMissingObject(std::string_view path) const;

    // Lookups. Each answers null, silently, when there is no such object.

    VLUiObject* getUiObjectByName(std::string_view name, bool visibleOnly = false) const;
    VLUiObject* getUiObjectReverseByName(std::string_view name) const;
    VLUiObject* getUiObjectByVisibleSwitchCode(const std::string& code) const;
    /// A copy, in the order in which they were added.
    std::vector<VLUiObject*> getObjects() const;
    /// How many objects are busy with an action or a press.
    int getUiObjectActionCount() const;
    /// Copy k of that name is entry k; entry 0 is null.
    std::vector<VLUiObject*> getRepeatArray(const std::string& name) const;
    void addBookMarkObject(const std::string& name, VLUiObject* object);
    VLUiObject* getBookMarkObject(const std::string& name) const;

    // Building.

    void readData(const std::string& layoutName, int opacity, bool useScreenAnchor, engine::Vec2 offset);
    /// Null for a closing record and for a command node, which leave no object.
    VLUiObject* createUiObjectFromData(const VLUiObjectData& data);
    void createUiObjectFromDataByGroup(VLUiObject* object, const std::string& groupName);
    void createUiObjectFromDataByGroup(VLUiObject* object, const VLUiObjectData& data);
    /// Shows copies 1 to `count`, making those that do not exist yet, and hides any further ones.
    void createRepeatObjectsBySampleObject(VLUiObject* sample, VLUiObject* parent, int count, int columns, int rows,
                                           int xStep, int yStep);
    void pushInitObjectParent(VLUiObject* parent) { initParentStack_.push_back(parent); }
    void popInitObjectParent();
    /// Attaches the object to the parent that its record names, or else to the open one, and registers it.
    void addObjectChild(const std::string& name, VLUiObject* object);
    /// Registers the object without attaching it.
    void addObject(const std::string& name, VLUiObject* object);
    /// These two end an object's updates and touches, but leave it in the tree and findable by name.
    int removeUiObjectsByTag(const std::string& tag);
    void removeUiObject(VLUiObject* object);
    /// Brings objects that were built late up to the scene's state.
    void resetExceptionState();

    // Pages and switches.

    const std::string& getCurrentState() const { return currentState_; }
    /// Shows the state node of that key and hides the others.
    void setSceneState(const std::string& key);
    void setSceneStateWithCommand(const CommandFunctionParameter& parameter) { setSceneState(parameter.key1); }
    void setUiObjectStateFromVisibleSwitch();
    void refreshConvertObjects();
    int getMainSelectedIndex() const { return mainSelectedIndex_; }
    void setMainSelectedIndex(int index) { mainSelectedIndex_ = index; }
    /// The chosen state node and the main index.
    void remember(Memory& memory) const;
    void restore(Memory& memory);

    /// Each glides a horizontal view at `speed` points a second, with touches locked, and then calls `done`.
    void setScrollFocus(ScrollAdvance* view, float x, float speed, std::function<void()> done);
    void setScrollFocus(const std::string& viewName, float x, float speed, std::function<void()> done);
    void setGuideFocus(const std::string& objectName, float speed, std::function<void()> done);

    // Touches.

    /// The object that a touch at the point would press; it changes nothing.
    VLUiObject* findTouchTarget(engine::Vec2 worldPoint) const;
    void setSceneTouchEnabled(bool enabled);
    /// Lets go of the pressed object without running its command.
    void resetTouchObject();
    void resetTouchObjectWithAllObjects();

    // For the UI manager.

    VLUiSceneState getState() const { return state_; }
    int getStateFrame() const { return 0; }
    void setState(VLUiSceneState state);
    std::string getActionID(VLUiSceneState state) const;
    std::string getActionID() const { return getActionID(state_); }
    bool isSceneDestroyReady() const;
    /// False when the scene has no music of its own.
    bool playBGM();
    void fillScreen();
    /// An effect scene lies just above or below its owner and follows its state, visibility and z-order.
    void createUpEffectLayer(VLUiScene* scene, Node* parent, int zOrder);
    void createDownEffectLayer(VLUiScene* scene, Node* parent, int zOrder);
    void destroyEffectLayer();
    void refreshEffectLayerZorder(int zOrder);
    void setSceneZOrder(int zOrder);
    void setSceneVisible(bool visible);

    static constexpr int kEffectSceneZOffset = 10;

private:
    // Screens may empty a node that held objects, so no list of them may dangle.
    using ObjectHandle = engine::Weak<VLUiObject>;
    using ObjectList = std::vector<ObjectHandle>;

    static std::vector<VLUiObject*> living(const ObjectList& list);
    /// A popped scene lives on until the end of its frame, in which a reply may still arrive.
    bool hasLeftStack() const { return state_ != VLUiSceneState::Created && !getParent(); }
    std::vector<VLUiScene*> effectScenes() const;
    void begin();
    void close();
    void finishOwnAction();
    void finishClosing(const std::vector<VLUiObject*>& objects);

    void addDimmingBox(int opacity, engine::Vec2 offset);
    bool isPlacedAtScreenEdge(const VLUiObjectData& data) const;
    void createRepeatedObjects(const UiObjectBundle& record, const VLUiObjectData& base);
    bool isClosingRecord(const VLUiObjectData& data) const;
    void registerByType(VLUiObject* object);
    VLUiObject* createCopy(const VLUiObjectData& data, const std::string& name);
    void checkConvertObject(VLUiObject* object);

    void refreshModifyAction(VLUiObject* object, const std::string& subCommand, const std::string& commandKey);
    void refreshSpineAnimationWithStateChange();

    bool takesTouches() const;
    void press(VLUiObject* object, engine::Vec2 position);
    void release(VLUiObject* object);
    void touchBeganObject(const engine::Touch& touch, VLUiObject* object);
    void touchMovedObject(const engine::Touch& touch, VLUiObject* object);
    void handOverToScrollView(const engine::Touch& touch);
    void setLinkedObjectState(VLUiObject* object, VLUiState state);
    void updateLongPress(float dt);
    void runTouchPressingStartCommand();
    void runTouchPressingEndCommand();

    std::string keycode_;
    std::string beginAction_;
    std::string endAction_;
    VLUiSceneState state_ = VLUiSceneState::Created;
    int mainSelectedIndex_ = 0;
    engine::Weak<VLUiScene> upEffectScene_;
    engine::Weak<VLUiScene> downEffectScene_;

    ObjectList objects_;
    std::multimap<std::string, ObjectHandle, std::less<>> objectsByName_;
    ObjectList convertObjects_;
    std::map<std::string, ObjectHandle> bookmarks_;
    std::map<std::string, ObjectList> repeatLists_;
    std::map<std::string, ObjectHandle> stateNodes_;
    std::string currentState_;
    std::vector<VLUiObject*> initParentStack_;
    ObjectList pendingScrollViews_;
    mutable std::set<std::string> missingPaths_;

    ObjectHandle touchedObject_;
    engine::Vec2 touchBeganPosition_;
    float touchPressTime_ = 0;
    bool touchPressingStarted_ = false;
};

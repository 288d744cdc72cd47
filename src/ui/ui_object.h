#pragma once

#include <cstdint>
#include <string>

#include "engine/input.h"
#include "nodes/vell_node.h"
#include "ui/command_function.h"
#include "ui/ui_object_data.h"

class DynamicSpriteAdvance;
class LayerColorAdvance;
class ScrollAdvance;
class SpineAdvance;
class SpriteAdvance;
class TalkTextLabel;
class TextAdvance;

/// Each state but `None`, `Released` and `Ended` plays an action set of the layout. Only `Default` takes a touch.
enum class VLUiState {
    None = 0,
    Default = 1,
    BeginAction = 2,
    Pressed = 3,
    Released = 4,
    TouchEndAction = 5,
    EndAction = 6,
    Ended = 7,
};

/// One widget of a screen. What it shows is its display child, placed around the object's origin by the record's
/// anchor. An operation meant for another kind of display child does nothing, or answers null or empty.
class VLUiObject : public VellNode {
public:
    /// The object shows nothing until `refresh`.
    static VLUiObject* create(VLUiScene* scene, const VLUiObjectData& data);
    using VellNode::init;
    bool init(VLUiScene* scene, const VLUiObjectData& data);
    /// Drops all children, and builds the display child and the touch rectangle from the record.
    void refresh();
    void refreshPosition();
    std::string getDescription() const override;

    // The record. Changes to it show at the next `refresh`.

    const VLUiObjectData& getBaseData() const { return data_; }
    VLUiScene* getScene() const { return scene_; }
    /// The nearest ancestor that is an object; null at the top level.
    VLUiObject* getParentObject() const;
    VLUiObjectType getObjectType() const { return data_.objectType; }
    Anchor getObjectAnchor() const { return data_.anchor; }
    engine::Size getBoxSize() const { return data_.boxSize; }
    void setBoxSize(engine::Size size) { data_.boxSize = size; }
    void setNormalTexturePath(const std::string& path) { data_.normalTexturePath = path; }
    std::string getText(int index) const;
    void setText(const std::string& text, int index);
    void setTouchArea(engine::Size size) { data_.touchArea.size = size; }
    int getUniqueKey() const { return data_.touchUniqueValue; }
    int getLinkedUniqueKey() const { return data_.touchLinkValue; }
    const std::string& getParentKeyName() const { return data_.parentKeyName; }
    const std::string& getLinkGameCommand() const { return data_.linkGameCommand; }
    void setCommand(const std::string& name) { data_.command = name; }
    void setCommandKey(const std::string& key, int index);
    bool isCommandBeginRun() const { return data_.isCommandBeginRun; }
    /// "NONE" unless this is a state node.
    std::string getSceneStateNodeKey() const;

    const std::string& getRemoveTag() const { return removeTag_; }
    void setRemoveTag(const std::string& tag) { removeTag_ = tag; }
    bool getActived() const { return actived_; }
    /// If the record names an inactive twin, shows the one and hides the other.
    void setActived(bool actived);

    // States and their actions.

    VLUiState getState() const { return state_; }
    int getStateFrame() const { return 0; }
    void setState(VLUiState state);
    std::string getActionID(VLUiState state) const;
    std::string getActionID() const { return getActionID(state_); }
    float getActionDelay() const;
    /// Moves on from a state whose action is over. The scene calls it every frame.
    void update(float dt) override;

    // Touches, which the scene hands in.

    bool getPressed() const { return pressed_; }
    void setPressed(bool pressed) { pressed_ = pressed; }
    void setObjectTouchEnabled(bool enabled) { objectTouchEnabled_ = enabled; }
    const engine::Rect& getTouchRect() const { return touchRect_; }
    void setTouchRect(const engine::Rect& rect) { touchRect_ = rect; }
    bool hasTouchRect() const { return touchRect_.size != engine::Size{}; }
    engine::Size getContentSize() const override { return touchRect_.size; }
    /// The touch rectangle from its lower-left corner, in the object's own space.
    engine::Rect getBoundingBox() const override;
    bool checkTouchArea(engine::Vec2 worldPoint) const;
    /// Whether the object is enabled, really visible, under the point, and not scrolled out of view there.
    bool isTouchableAt(engine::Vec2 worldPoint) const;

    bool touchesBegan(const engine::Touch& touch);
    void touchesMoved(const engine::Touch& touch);
    /// Whether the touch ended on the object, so that its command is due.
    bool touchesEnded(const engine::Touch& touch);
    void resetTouch();
    void keyBegan(engine::Key) {}
    void keyEnded(engine::Key) {}

    // Callbacks. Each may replace itself while it runs.

    const CommandFunction& getCommandFunction() const { return commandFunction_; }
    void setCommandFunction(CommandFunction function) { commandFunction_ = std::move(function); }
    void setStartTouchFunction(CommandFunction function) { startTouchFunction_ = std::move(function); }
    void setTouchPressingBeganFunction(CommandFunction function) { touchPressingBeganFunction_ = std::move(function); }
    void setTouchPressingEndedFunction(CommandFunction function) { touchPressingEndedFunction_ = std::move(function); }
    bool hasCallback() const;
    void runCommandFunction();
    void startTouch();
    void runTouchPressingBeganFunction();
    void runTouchPressingEndedFunction();

    // What it shows. Picture names have no extension, but that of `setImage`.

    /// A label with a box wraps between words, and shrinks the text until it fits.
    void setString(const std::string& text);
    void setString(std::int64_t number) { setString(std::to_string(number)); }
    /// Dynamic texts only.
    void addString(const std::string& text);
    /// These two serve plain texts only.
    std::string getString() const;
    void setStringColor(engine::Color3B color);
    /// What a label of either kind reads, without colour tags.
    std::string getShownText() const;
    void setColor3B(engine::Color3B color);
    void setOpacityRate(float rate);
    /// Makes the display child a sprite, whatever it was.
    void setTexture(const std::string& name);
    void setDynamicTexture(const std::string& name);
    /// Replaces all children by the picture.
    void setImage(const std::string& fileName);
    void setGaugeX(float rate, bool approach);
    void addGaugeRate(float rate, float seconds, std::function<void()> onFull);
    void pauseObject();
    void resumeObject();

    SpriteAdvance* getSpriteAdvance() const;
    DynamicSpriteAdvance* getDynamicSpriteAdvance() const;
    TextAdvance* getTextAdvance() const;
    TalkTextLabel* getDynamicTextAdvance() const;
    SpineAdvance* getSpineAdvance() const;
    ScrollAdvance* getScrollAdvance() const;

    // Scroll views and their bars.

    void addScrollViewChild(VLUiObject* child);
    VLUiObject* getScrollViewChild(const std::string& name) const;
    /// The node that holds a scroll view's children; null on other objects.
    Node* scrollContent() const;
    /// The scroll view that this object lies in, at any depth; null when none.
    VLUiObject* getScrollView() const;
    void setScrollView(VLUiObject* scrollView);
    VLUiObject* getScrollBar() const { return scrollBar_.get(); }
    void setScrollBar(VLUiObject* bar) { scrollBar_ = bar; }
    /// Sizes the content to its visible children. It keeps its place unless told to reset or their number changed.
    void refreshScrollview(bool resetOffset);
    /// These two are called on the bar.
    void refreshScrollBarSize();
    void refreshScrollBarPosition();

private:
    static constexpr int kDisplayTag = 0;

    Node* display() const { return getChildByTag(kDisplayTag); }
    void setDisplay(Node* child);
    void buildDisplay();
    void buildSprite();
    LayerColorAdvance* createColorBox() const;
    void buildText();
    void buildDynamicText();
    void buildSpine();
    void buildScrollView();
    void buildScrollBar();
    void applyLooks(Node& node) const;
    void resolveTouchRect();
    void showTalkText(TalkTextLabel& label, const std::string& text);

    void runStateAction(const std::string& actionId);
    void playActionAnimation(const std::string& animation);
    CommandFunctionParameter commandParameter();

    ScrollAdvance* barOwner() const;
    LayerColorAdvance* barLayer() const;
    engine::Rect layoutBox() const;
    void followScroll();
    void updateScrollBarFade();

    VLUiObjectData data_;
    VLUiScene* scene_ = nullptr;
    VLUiState state_ = VLUiState::Default;
    bool objectTouchEnabled_ = true;
    bool pressed_ = false;
    bool actived_ = false;
    engine::Rect touchRect_;
    std::string removeTag_;
    std::string savedAnimation_;
    std::string talkText_;  ///< What a dynamic text was given, with its tags and before wrapping.
    CommandFunction commandFunction_;
    CommandFunction startTouchFunction_;
    CommandFunction touchPressingBeganFunction_;
    CommandFunction touchPressingEndedFunction_;
    engine::Weak<VLUiObject> scrollView_;
    engine::Weak<VLUiObject> scrollBar_;
};

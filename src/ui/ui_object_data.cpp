/*
 * Turns a layout record into the plain data that an object is built from. Five readers each fill
 * their own fields of one struct, so their order does not matter. Numbers become floats, colours
 * and flags on the way, and words for types and anchors go through the manager's lookups. Texts
 * are looked up during the conversion, so a later change of the text table does not reach data
 * that already exists.
 */
#include "ui/ui_object_data.h"

#include "core/text.h"
#include "data/text_loader.h"
#include "ui/ui_bundles.h"
#include "ui/ui_manager.h"

namespace {

// Records give scales in percent: 150 becomes 1.5, and 100 leaves the size as it is.
constexpr float kPercent = 0.01f;

// The caller has to name the pair type, since it cannot be deduced from the arguments. The casts
// are needed because braces refuse to narrow a whole number to a float.
template <class Pair>
Pair floats(long long first, long long second) {
    return {static_cast<float>(first), static_cast<float>(second)};
}

// Channels are expected within 0 to 255. The cast keeps the low eight bits, so 256 would turn into
// 0.
engine::Color3B colorOf(long long red, long long green, long long blue) {
    return {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
}

std::string shownText(const std::string& keyOrText) {
    // The lookup comes first, so that line breaks are replaced in a text from the table as well as
    // in one written straight into the layout. The work is done on a copy, which leaves the table
    // untouched.
    std::string text = textOrKey(keyOrText);
    vell_util::replaceNewLine(text);
    return text;
}

void readLooks(VLUiObjectData& data, const UiObjectBundle& record) {
    data.objectType = VLUiManager::getObjectTypeWithText(record.getType());
    data.position = floats<engine::Vec2>(record.getX(), record.getY());
    data.screenAnchor = VLUiManager::getAnchorWithText(record.getScreenAnchor());
    data.anchor = VLUiManager::getAnchorWithText(record.getAnchor());
    data.color = colorOf(record.getR(), record.getG(), record.getB());
    data.blendOption = record.getBlendOption();
    data.boxSize = floats<engine::Size>(record.getBoxWidth(), record.getBoxHeight());
    data.normalTexturePath = record.getNormalTexturePath();
    data.touchTexturePath = record.getTouchTexturePath();
    data.nothingTexturePath = record.getNothingTexturePath();
    data.scaleX = record.getScaleX() * kPercent;
    data.scaleY = record.getScaleY() * kPercent;
    // Flags arrive as numbers, and whatever is not 0 counts as set.
    data.flipX = record.getHor() != 0;
    data.flipY = record.getVer() != 0;
    data.rotate = record.getRotate();
    data.opacity = record.getOpacity();
    data.visible = record.getVisible() != 0;
}

void readTexts(VLUiObjectData& data, const UiObjectBundle& record) {
    // Three entries are made even when the record's texts are empty, so indices 0 to 2 are valid
    // on an object made from a record. Data built by hand starts with an empty list instead.
    data.texts = {shownText(record.getText1()), shownText(record.getText2()), shownText(record.getText3())};
    data.textSize = record.getTextSize();
    data.textHeight = record.getTextHeight();
    data.textHAlignment = record.getTextHAlignment();
    data.textVAlignment = record.getTextVAlignment();
    data.strokeSize = record.getStrokeSize();
    data.strokeColor = colorOf(record.getStrokeR(), record.getStrokeG(), record.getStrokeB());
    data.textShadowOffset = floats<engine::Vec2>(record.getTextShadowX(), record.getTextShadowY());
    data.textShadowColor = colorOf(record.getTextShadowR(), record.getTextShadowG(), record.getTextShadowB());
    data.textGlow = record.getTextGlow() != 0;
    data.textGlowColor = colorOf(record.getTextGlowR(), record.getTextGlowG(), record.getTextGlowB());
}

void readAnimations(VLUiObjectData& data, const UiObjectBundle& record) {
    data.spinePath = record.getSpinePath();
    data.atlasPath = record.getAtlasPath();
    data.skin = record.getSkin();
    data.beginAnimation = record.getBeginAnimation();
    data.animationRepeat = record.getAnimationRepeat() != 0;
    data.eventCallbackNumber = record.getEventCallbackNumber();
    data.beginAction = record.getBeginAction();
    data.beginActionStartFrame = record.getBeginActionStartFrame();
    data.endAction = record.getEndAction();
    data.endActionStartFrame = record.getEndActionStartFrame();
    data.defaultAction = record.getDefaultAction();
    data.touchBeginAction = record.getTouchBeginAction();
    data.touchEndAction = record.getTouchEndAction();
}

void readStructure(VLUiObjectData& data, const UiObjectBundle& record) {
    data.scrollviewIndex = record.getScrollviewIndex();
    data.scrollviewDirection = record.getScrollviewDirection();
    data.scrollviewSubDirection = record.getScrollviewSubDirection();
    data.scrollBounceable = record.getScrollSetBounceable() != 0;
    data.insertGroupName = record.getInsertGroupName();
    // Read for every type, although getSceneStateNodeKey() answers with it only on a state object.
    data.stateKeyName = record.getStateKeyName();
    data.keyName = record.getKeyName();
    data.parentKeyName = record.getParentKeyName();
    data.inactiveKeyName = record.getInactiveKeyName();
    data.linkGameCommand = record.getLinkGameCommand();
    data.index = record.getIndex();
}

void readTouches(VLUiObjectData& data, const UiObjectBundle& record) {
    data.touchArea.origin = floats<engine::Vec2>(record.getTouchAreaX(), record.getTouchAreaY());
    // A side of -1 passes through unchanged here. It can be resolved only once the display child
    // exists, which resolveTouchRect() does.
    data.touchArea.size = floats<engine::Size>(record.getTouchAreaWidth(), record.getTouchAreaHeight());
    data.touchDrag = record.getTouchDrag() != 0;
    data.touchSound = record.getTouchSound();
    data.touchUniqueValue = record.getTouchUniqueValue();
    data.touchLinkValue = record.getTouchLinkValue();
    data.isCommandBeginRun = record.getIsCommandBeginRun() != 0;
    data.command = record.getCommand();
    data.subCommand = record.getSubCommand();
    data.commandValue1 = record.getCommandValue1();
    data.commandValue2 = record.getCommandValue2();
    data.commandKeys = {record.getCommandKey1(), record.getCommandKey2(), record.getCommandKey3()};
}

}  // namespace

VLUiObjectData VLUiObjectData::from(const UiObjectBundle& record) {
    VLUiObjectData data;
    readLooks(data, record);
    readTexts(data, record);
    readAnimations(data, record);
    readStructure(data, record);
    readTouches(data, record);
    return data;
}

// An empty key is returned without a lookup. A key whose entry is missing or empty comes back
// itself, so a layout text such as "Start" that is no key is shown as "Start".
std::string textOrKey(const std::string& key) {
    const std::string* text = vell_util::isEmptyText(key) ? nullptr : TextLoader::getInstance()->findText(key);
    return text && !vell_util::isEmptyText(*text) ? *text : key;
}

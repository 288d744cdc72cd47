/*
 * Fills layout objects with pictures, numbers, text and icons. The plain setters pass the object
 * on to UiRef, while the methods that work on an object's children test it for null first. Digit
 * pictures and icons become child nodes, and shortened money amounts end up as ordinary text
 * through setUiObjectString. Icons sit in two named children, so a later call can replace just
 * these.
 */
#include "ui/content_common.h"

#include <cmath>

#include "core/number_text.h"
#include "core/text.h"
#include "engine/director.h"
#include "engine/format.h"
#include "nodes/sprite_advance.h"
#include "ui/ui_ref.h"

namespace {

constexpr char kIconName[] = "icon";
constexpr char kIconBackName[] = "icon_back";
constexpr int kLevelDigitSpacing = -3;

SpriteAdvance* createNumberRow(const VLUiObject& object, const char* sheet, std::int64_t number, int spacing,
                               const char* headPicture) {
    SpriteAdvance* row = SpriteAdvance::create();
    // A negative number yields a row without pictures, so drawNumberA still adds a child, though
    // an empty one.
    if (number < 0) return row;
    row->setImageNumber(sheet, number, {}, spacing, object.getObjectAnchor(), headPicture, "", engine::kWhite, true);
    return row;
}

void replaceIconLayer(VLUiObject& object, const char* childName, const std::string& iconName,
                      const SpriteOptions& options) {
    // Removal comes before the test for an empty name, so that passing an empty name clears the
    // layer.
    object.removeChildByName(childName);
    if (vell_util::isEmptyText(iconName)) return;
    const auto texture = vell_graphics::getTextureFromPath(VLUiContentCommon::getIconPath(iconName));
    object.addChild(SpriteAdvance::create(texture, options), 0, childName);
}

}  // namespace

void VLUiContentCommon::setUiObjectTexture(VLUiObject* object, const std::string& path) {
    UiRef(object).picture(path);
}

void VLUiContentCommon::setUiObjectString(VLUiObject* object, std::int64_t number) {
    UiRef(object).number(number);
}

void VLUiContentCommon::setUiObjectString(VLUiObject* object, const std::string& text) {
    UiRef(object).text(text);
}

void VLUiContentCommon::setUiObjectVisible(VLUiObject* object, bool visible) {
    UiRef(object).show(visible);
}

void VLUiContentCommon::drawNumberA(VLUiObject* object, std::int64_t number, int spacing) {
    if (!object) return;
    object->removeAllChildren();
    object->addChild(createNumberRow(*object, "number_a", number, spacing, ""));
}

void VLUiContentCommon::drawNumberBWithLevel(VLUiObject* object, std::int64_t number) {
    if (!object) return;
    object->removeAllChildren();
    // The old digits are gone by now, so a negative number leaves the object without a "level"
    // child.
    if (number < 0) return;
    object->addChild(createNumberRow(*object, "number_b", number, kLevelDigitSpacing, "number_b_level"), 0, "level");
}

std::string VLUiContentCommon::getGameMoneySimpleString(std::int64_t amount) {
    return vell_util::getSimpleNumberValue(amount, "", "", "k", "M", "G", "T", "P");
}

void VLUiContentCommon::setGameMoneySimpleString(VLUiObject* object, std::int64_t amount) {
    setUiObjectString(object, getGameMoneySimpleString(amount));
}

std::string VLUiContentCommon::convertDoubleValueByHybridString(double value, int maximumDecimals) {
    // Tests the first decimal before any rounding: 3.05 gives 30 and 30, so it prints as "3",
    // while 3.25 gives 32 against 30 and keeps its decimals. With one decimal allowed, 1.96 gives
    // 19 against 10 and prints as "2.0".
    const bool firstDecimalIsZero = std::trunc(value * 10) == std::trunc(value) * 10;
    return engine::format("%.*f", maximumDecimals < 1 || firstDecimalIsZero ? 0 : maximumDecimals, value);
}

std::string VLUiContentCommon::getIconPath(const std::string& name) {
    return "icon/" + name + ".png";
}

void VLUiContentCommon::setIcon(VLUiObject* object, const std::string& iconName, const std::string& backName) {
    if (!object) return;
    const VLUiObjectData& data = object->getBaseData();
    // Only the back picture takes over the object's flips; the icon gets the scale alone and is
    // not mirrored.
    replaceIconLayer(*object, kIconBackName, backName,
                     {.scaleX = data.scaleX, .scaleY = data.scaleY, .flipX = data.flipX, .flipY = data.flipY});
    replaceIconLayer(*object, kIconName, iconName, {.scaleX = data.scaleX, .scaleY = data.scaleY});
}

void VLUiContentCommon::setNoEquipIcon(VLUiObject* object) {
    // Two empty names only remove the icon layers, which are children apart from the object's own
    // picture.
    setIcon(object, "", "");
    setUiObjectTexture(object, "ui/weapon_skill_noweapon");
}

void VLUiContentCommon::openURL(const std::string& url) {
    engine::director().host().openUrl(url);
}

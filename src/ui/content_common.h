#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/date_time.h"
#include "ui/box_frame.h"
#include "ui/ui_object.h"

/// Builders of content that any screen may want. A null object, scene or picture makes an operation do nothing.
class VLUiContentCommon {
public:
    using Size = engine::Size;
    using TexturePtr = engine::TexturePtr;
    using BoxPictures = box_frame::Pictures;

    static void setUiObjectTexture(VLUiObject* object, const std::string& path);
    static void setUiObjectString(VLUiObject* object, std::int64_t number);
    static void setUiObjectString(VLUiObject* object, const std::string& text);
    static void setUiObjectVisible(VLUiObject* object, bool visible);

    // Numbers and icons.

    /// These two replace all children of the object by pictures of the digits. A negative number has none.
    static void drawNumberA(VLUiObject* object, std::int64_t number, int spacing);
    static void drawNumberBWithLevel(VLUiObject* object, std::int64_t number);
    /// "999999", "1000k", "2500M".
    static std::string getGameMoneySimpleString(std::int64_t amount);
    static void setGameMoneySimpleString(VLUiObject* object, std::int64_t amount);
    /// With that many decimals, or none when the first of them is 0.
    static std::string convertDoubleValueByHybridString(double value, int maximumDecimals);
    static std::string getIconPath(const std::string& name);
    /// Replaces the object's icon and the picture behind it; an empty name leaves one out.
    static void setIcon(VLUiObject* object, const std::string& iconName, const std::string& backName);
    static void setNoEquipIcon(VLUiObject* object);
    static void openURL(const std::string& url);

    // Remaining times: "01 : 02 : 05"; "UnderHour" is without hours, "Auto" without them below one, and "NoMergin"
    // without the blanks.

    static std::string getRemainSecondStringBase(std::int64_t seconds, const std::string& separator,
                                                 const std::string& suffix);
    static std::string getRemainSecondStringBaseUnderHour(std::int64_t seconds, const std::string& separator);
    static void setRemainSecondStringBase(VLUiObject* object, std::int64_t seconds, const std::string& separator,
                                          const std::string& suffix);
    static void setRemainSecondStringBaseUnderHour(VLUiObject* object, std::int64_t seconds,
                                                   const std::string& separator);
    static void setRemainSecondStringWithColon(VLUiObject* object, std::int64_t seconds, const std::string& suffix);
    static void setRemainSecondStringWithColonUnderHour(VLUiObject* object, std::int64_t seconds);
    static void setRemainSecondStringWithColonAuto(VLUiObject* object, std::int64_t seconds);
    static void setRemainSecondStringWithColonNoMergin(VLUiObject* object, std::int64_t seconds,
                                                       const std::string& suffix);
    static void setRemainSecondStringWithColonNoMerginUnderHour(VLUiObject* object, std::int64_t seconds);
    static void setRemainSecondStringWithColonNoMerginAuto(VLUiObject* object, std::int64_t seconds);
    /// "2024-Jan-5"; nothing for an instant outside the calendar.
    static void setOnlyDate(VLUiObject* object, vell_util::DateTime instant);

    // Frames around the object's origin. A side of 0 is taken from 480 by 428, except by the black box.

    static void createBoxBorder(engine::Node* node, Size size, const TexturePtr& corner, const TexturePtr& edge);
    static void attachBoxDeco(engine::Node* node, Size size, float inset, const TexturePtr& decoration);
    static void createBasicBox(VLUiObject* object, Size size);
    static void createGrayBasicBox(VLUiObject* object, Size size);
    static void createBlackBox(VLUiObject* object, Size size);
    static void createBasePopup(VLUiScene* scene, VLUiObject* object, Size size, const BoxPictures& pictures);
    static void createBasePopup(VLUiScene* scene, VLUiObject* object, Size size);
    /// A title becomes the scene's object "popup_title_text", and shows its key when the text table lacks that.
    static void createBaseTitlePopup(VLUiScene* scene, VLUiObject* object, Size size, const std::string& titleKey,
                                     const BoxPictures& pictures);
    static void createBaseTitlePopup(VLUiScene* scene, VLUiObject* object, Size size, const std::string& titleKey);
    static void createBlackBaseTitlePopup(VLUiScene* scene, VLUiObject* object, Size size, const std::string& titleKey);
    static void createGrayBaseTitlePopup(VLUiScene* scene, VLUiObject* object, Size size, const std::string& titleKey);
    /// Always 620 wide.
    static void createDogPopup(VLUiScene* scene, VLUiObject* object, Size size, const std::string& titleKey,
                               int headerNumber);

    // Effects that end by themselves.

    static void createCriticalEffect(VLUiObject* object);
    /// Shows the node for a second, then fades it out and hides it.
    static void runDescriptionViewAction(engine::Node* node);
    /// A message above all scenes.
    static void createCommonSimpleNotice(const std::string& message);
    static void createCommonSimpleNoticeByTextKeycode(const std::string& key);
    /// Plays an animation once. The callback, which may be empty, never runs if skeleton or animation is missing.
    static void createFinalSpineWithCallback(VLUiObject* object, const std::string& key, const std::string& animation,
                                             engine::Vec2 position, std::function<void()> callback);
    static void createFinalSpineWithCallback(VLUiObject* object, const std::string& key, const std::string& animation,
                                             std::function<void()> callback);
    static void createFinalSpine(VLUiObject* object, const std::string& key, const std::string& animation,
                                 engine::Vec2 position = {});
};

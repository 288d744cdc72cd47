#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "nodes/anchor.h"

class UiObjectBundle;

/// What an object shows. `None` and the last four show nothing and only hold other objects.
enum class VLUiObjectType {
    None = 0,
    Sprite = 1,
    DynamicSprite = 2,
    Text = 3,
    DynamicText = 4,
    ColorBox = 5,
    Spine = 6,
    ScrollView = 7,
    ScrollBar = 8,
    Group = 9,
    State = 10,
    Command = 11,
    Parent = 12,
};

/// Everything that one `VLUiObject` is built from.
struct VLUiObjectData {
    /// Converts a layout record, looking its three texts up in the text table. The position is not yet anchored.
    static VLUiObjectData from(const UiObjectBundle& record);

    VLUiObjectType objectType = VLUiObjectType::None;
    engine::Vec2 position;
    Anchor screenAnchor = Anchor::LeftBottom;
    Anchor anchor = Anchor::Center;
    engine::Color3B color = engine::kWhite;
    int blendOption = 0;
    engine::Size boxSize;
    std::string normalTexturePath;
    std::string touchTexturePath;
    std::string nothingTexturePath;

    std::vector<std::string> texts;  ///< A text object without any builds no label.
    int textSize = 0;
    int textHeight = 0;      ///< Line height of a dynamic text; 0 means one and a half times its size.
    int textHAlignment = 1;  ///< 0 left, 1 centre, 2 right.
    int textVAlignment = 1;  ///< 0 top, 1 centre, 2 bottom.
    int strokeSize = 0;
    engine::Color3B strokeColor;
    engine::Vec2 textShadowOffset;
    engine::Color3B textShadowColor;
    bool textGlow = false;
    engine::Color3B textGlowColor;

    std::string spinePath;
    std::string atlasPath;
    std::string skin;
    std::string beginAnimation;
    bool animationRepeat = true;
    int eventCallbackNumber = 0;

    int scrollviewIndex = 0;         ///< From 1 a scroll view takes in the records that follow; 0 closes it.
    int scrollviewDirection = 0;     ///< An `engine::ScrollDirection`.
    int scrollviewSubDirection = 0;  ///< Unless 0, a scroll bar does not follow its view.
    bool scrollBounceable = true;
    std::string insertGroupName;
    std::string stateKeyName;

    float scaleX = 1;
    float scaleY = 1;
    bool flipX = false;
    bool flipY = false;
    int rotate = 0;
    int opacity = 255;
    bool visible = true;

    std::string beginAction;
    float beginActionStartFrame = 0;  ///< In seconds, like the next.
    std::string endAction;
    float endActionStartFrame = 0;
    std::string defaultAction;
    std::string touchBeginAction;
    std::string touchEndAction;

    engine::Rect touchArea;  ///< The anchor point lies at its origin. A side of -1 is that of what the object shows.
    bool touchDrag = false;
    std::string touchSound;
    int touchUniqueValue = 0;
    int touchLinkValue = 0;  ///< Objects with this as their unique value are pressed along with this one.

    bool isCommandBeginRun = false;
    std::string keyName;
    std::string parentKeyName;
    std::string inactiveKeyName;
    std::string linkGameCommand;
    std::string command;
    std::string subCommand;
    int commandValue1 = 0;
    int commandValue2 = 0;
    std::array<std::string, 3> commandKeys;
    int index = 0;
};

/// The text of a key, or the key itself when the text table has none: a layout may hold either.
std::string textOrKey(const std::string& key);

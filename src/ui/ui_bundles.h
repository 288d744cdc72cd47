/*
 * Declares the records that scenes, objects, action sets and action steps are read into from the
 * layout files. Each record is one macro list, where an entry gives the type, the name, the key in
 * the file and, if needed, the form in which LayoutReader reads it. RECORD_FIELDS makes the class
 * members from the list, so a FIELD named Opacity is read through getOpacity, while a MEMBER such
 * as actionNames is used directly. A set refers to its steps by name, and VLUiAction brings the
 * two together when it plays them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/bundle.h"
#include "ui/layout_reader.h"

// The records of the layout files. In all of them a text that `vell_util::isEmptyText` calls empty means "none".

#define UI_SCENE_FIELDS(FIELD, MEMBER)                       \
    FIELD(long long, Type, "Type")                           \
    FIELD(std::string, BeginAction, "BeginAction")           \
    FIELD(std::string, BeginEffectSound, "BeginEffectSound") \
    FIELD(std::string, EndAction, "EndAction")               \
    FIELD(std::string, EndEffectSound, "EndEffectSound")     \
    FIELD(long long, BackGroundOpacity, "BackGroundOpacity") \
    FIELD(std::string, EndType, "EndType")                   \
    FIELD(long long, TouchLink, "TouchLink")                 \
    FIELD(long long, TouchWithOutEnd, "TouchWithOutEnd")     \
    FIELD(std::string, UpEffectScene, "UpEffectScene")       \
    FIELD(std::string, DownEffectScene, "DownEffectScene")   \
    FIELD(std::string, BGM, "BGM")                           \
    FIELD(std::string, RedPointType, "RedPointType")

/// How a scene behaves as a whole: its actions, sounds and music, and what touches and the back key do to it.
class UiSceneDataBundle : public Bundle {
public:
    /// The background opacity of a scene that hides those below it.
    static constexpr int kOpaque = 255;

    // Only exactly 255 counts: a scene with 254, or one that leaves the member out and so reads 0,
    // is not opaque.
    bool isOpaque() const { return getBackGroundOpacity() == kOpaque; }

    // No entry of this list has a form, so absent numbers read 0 and absent texts are empty. A
    // number with a fraction is cut off, as 254.9 becomes 254 and with it a scene that is not
    // opaque.
    RECORD_FIELDS(UI_SCENE_FIELDS)
};

// The name and the key can differ: Text2 is read from "OtherText1", and Hor from "FlipX". A key
// that does not match the file raises no error, because the member then reads as absent. The forms
// matter to whoever compares values: a Type of "Button" arrives as "button", a Text of 15 as "15",
// and an absent TouchSound as "0" and not as an empty text. Visible and ScrollSetBounceable read 1
// when absent. An Opacity of 127.5 reads 0, where a plain integer would give 127.
#define UI_OBJECT_FIELDS(FIELD, MEMBER)                                                   \
    FIELD(std::string, Type, "Type", LayoutForm::Keyword)                                 \
    FIELD(long long, X, "X")                                                              \
    FIELD(long long, Y, "Y")                                                              \
    FIELD(std::string, ScreenAnchor, "ScreenAnchor", LayoutForm::Keyword)                 \
    FIELD(std::string, Anchor, "Anchor", LayoutForm::Keyword)                             \
    FIELD(long long, R, "R")                                                              \
    FIELD(long long, G, "G")                                                              \
    FIELD(long long, B, "B")                                                              \
    FIELD(long long, BlendOption, "BlendOption")                                          \
    FIELD(long long, BoxWidth, "BoxWidth")                                                \
    FIELD(long long, BoxHeight, "BoxHeight")                                              \
    FIELD(std::string, NormalTexturePath, "NormalTexturePath")                            \
    FIELD(std::string, TouchTexturePath, "TouchTexturePath")                              \
    FIELD(std::string, NothingTexturePath, "NothingTexturePath")                          \
    FIELD(std::string, Text1, "Text", LayoutForm::Text)                                   \
    FIELD(std::string, Text2, "OtherText1", LayoutForm::Text)                             \
    FIELD(std::string, Text3, "OtherText2", LayoutForm::Text)                             \
    FIELD(long long, TextSize, "TextSize")                                                \
    FIELD(long long, TextHeight, "TextHeight")                                            \
    FIELD(long long, TextHAlignment, "TextHAlignment")                                    \
    FIELD(long long, TextVAlignment, "TextVAlignment")                                    \
    FIELD(long long, StrokeSize, "StrokeSize")                                            \
    FIELD(long long, StrokeR, "StrokeR")                                                  \
    FIELD(long long, StrokeG, "StrokeG")                                                  \
    FIELD(long long, StrokeB, "StrokeB")                                                  \
    FIELD(long long, TextShadowX, "TextShadowX")                                          \
    FIELD(long long, TextShadowY, "TextShadowY")                                          \
    FIELD(long long, TextShadowR, "TextShadowR")                                          \
    FIELD(long long, TextShadowG, "TextShadowG")                                          \
    FIELD(long long, TextShadowB, "TextShadowB")                                          \
    FIELD(long long, TextGlow, "TextGlow")                                                \
    FIELD(long long, TextGlowR, "TextGlowR")                                              \
    FIELD(long long, TextGlowG, "TextGlowG")                                              \
    FIELD(long long, TextGlowB, "TextGlowB")                                              \
    FIELD(std::string, SpinePath, "SpinePath")                                            \
    FIELD(std::string, AtlasPath, "AtlasPath")                                            \
    FIELD(std::string, Skin, "Skin")                                                      \
    FIELD(std::string, BeginAnimation, "BeginAnimation", LayoutForm::ZeroText)            \
    FIELD(long long, AnimationRepeat, "AnimationRepeat")                                  \
    FIELD(long long, EventCallbackNumber, "EventCallbackNumber")                          \
    FIELD(long long, ScrollviewIndex, "ScrollviewIndex")                                  \
    FIELD(long long, ScrollviewDirection, "ScrollviewDirection")                          \
    FIELD(long long, ScrollviewSubDirection, "ScrollviewSubDirection")                    \
    FIELD(long long, ScrollSetBounceable, "ScrollSetBounceable", LayoutForm::OneIfAbsent) \
    FIELD(std::string, InsertGroupName, "InsertGroupName")                                \
    FIELD(std::string, StateKeyName, "StateKeyName")                                      \
    FIELD(long long, ScaleX, "ScaleX")                                                    \
    FIELD(long long, ScaleY, "ScaleY")                                                    \
    FIELD(long long, Hor, "FlipX")                                                        \
    FIELD(long long, Ver, "FlipY")                                                        \
    FIELD(long long, Rotate, "Rotate")                                                    \
    FIELD(long long, Opacity, "Opacity", LayoutForm::IntegerOnly)                         \
    FIELD(long long, Visible, "Visible", LayoutForm::OneIfAbsent)                         \
    FIELD(std::string, BeginAction, "BeginAction")                                        \
    FIELD(double, BeginActionStartFrame, "BeginActionStartFrame")                         \
    FIELD(std::string, EndAction, "EndAction")                                            \
    FIELD(double, EndActionStartFrame, "EndActionStartFrame")                             \
    FIELD(std::string, DefaultAction, "DefaultAction")                                    \
    FIELD(std::string, TouchBeginAction, "TouchBeginAction")                              \
    FIELD(std::string, TouchEndAction, "TouchEndAction")                                  \
    FIELD(long long, TouchAreaX, "TouchAreaX")                                            \
    FIELD(long long, TouchAreaY, "TouchAreaY")                                            \
    FIELD(long long, TouchAreaWidth, "TouchAreaWidth")                                    \
    FIELD(long long, TouchAreaHeight, "TouchAreaHeight")                                  \
    FIELD(long long, TouchDrag, "TouchDrag")                                              \
    FIELD(std::string, TouchSound, "TouchSound", LayoutForm::ZeroText)                    \
    FIELD(long long, TouchUniqueValue, "TouchUniqueValue")                                \
    FIELD(long long, TouchLinkValue, "TouchLinkValue")                                    \
    FIELD(std::string, KeyName, "KeyName")                                                \
    FIELD(std::string, ParentKeyName, "ParentKeyName")                                    \
    FIELD(std::string, InactiveKeyName, "InactiveKeyName")                                \
    FIELD(std::string, LinkGameCommand, "LinkGameCommand")                                \
    FIELD(std::string, Command, "Command")                                                \
    FIELD(std::string, SubCommand, "SubCommand")                                          \
    FIELD(long long, CommandValue1, "CommandValue1")                                      \
    FIELD(long long, CommandValue2, "CommandValue2")                                      \
    FIELD(std::string, CommandKey1, "CommandKey1")                                        \
    FIELD(std::string, CommandKey2, "CommandKey2")                                        \
    FIELD(std::string, CommandKey3, "CommandKey3")                                        \
    FIELD(long long, Index, "Index")                                                      \
    FIELD(long long, IsCommandBeginRun, "IsCommandBeginRun")                              \
    FIELD(long long, Repeat, "Repeat")                                                    \
    FIELD(std::string, RepeatFixCount, "RepeatFixCount", LayoutForm::ZeroText)            \
    FIELD(long long, RepeatNameOffset, "RepeatNameOffset")                                \
    FIELD(long long, RepeatXCount, "RepeatXCount")                                        \
    FIELD(long long, RepeatYCount, "RepeatYCount")                                        \
    FIELD(long long, RepeatXValue, "RepeatXValue")                                        \
    FIELD(long long, RepeatYValue, "RepeatYValue")

/// One object of a layout, as the file states it. `VLUiObjectData` is the form that objects are built from.
class UiObjectBundle : public Bundle {
    // No form limits a range, so a colour or opacity outside 0 to 255 can arrive here, and code
    // that narrows one to a byte has to clamp it first. ScaleX and ScaleY are plain integers in
    // this record, unlike those of an action step: a value of 1.5 would be cut to 1.
    RECORD_FIELDS(UI_OBJECT_FIELDS)
};

/// The objects of one layout file, in its order.
using UiObjectGroup = std::vector<std::shared_ptr<UiObjectBundle>>;

// VLUiAction gives these their meaning. ValueX and ValueY are offsets from the base position,
// ScaleX and ScaleY whole percentages, and Opacity the value itself. In these five, -1 leaves the
// node as it is. An absent member reads 0 and is applied as 0, so a set that should keep the
// node's scale has to state -1. The two MEMBER entries gather numbered keys, "Name1" to "Name5"
// and "Time1" to "Time5".
#define UI_ACTION_SET_FIELDS(FIELD, MEMBER)               \
    FIELD(long long, RepeatCount, "RepeatCount")          \
    FIELD(long long, VisibleToggle, "VisibleToggle")      \
    FIELD(long long, ValueX, "ValueX")                    \
    FIELD(long long, ValueY, "ValueY")                    \
    FIELD(long long, ScaleX, "ScaleX")                    \
    FIELD(long long, ScaleY, "ScaleY")                    \
    FIELD(long long, Opacity, "Opacity")                  \
    FIELD(std::string, SpineAnimation, "SpineAnimation")  \
    MEMBER(std::vector<std::string>, actionNames, "Name") \
    MEMBER(std::vector<float>, actionTimes, "Time")

/// An animation of up to five steps, with the values that its node jumps to first.
class UiActionSetBundle : public Bundle {
    // The entries of actionNames and actionTimes belong together by index, and VLUiAction reads
    // both with one counter, so the lists must stay equally long. The times are in seconds. The
    // class has no access label of its own although other code uses its members, so RECORD_FIELDS
    // has to make them public.
    RECORD_FIELDS(UI_ACTION_SET_FIELDS)
};

// In a step, 0 means no change, and kActionBaseValue in the move, the scales or Opacity leads back
// to the base. The Scale form leaves that value undivided: as 99.99 it would no longer equal the
// constant. Other scales are divided, so 20 reads 0.2 and adds a fifth of the base scale, and -20
// takes a fifth away. A MoveValue of 250 reads 2.5 and counts only for the easings EaseIn and
// EaseOut. Opacity is a change to the present value here, not a value as in a set.
#define UI_ACTION_DATA_FIELDS(FIELD, MEMBER)                      \
    FIELD(std::string, Name, "Name")                              \
    FIELD(long long, Movetype, "Movetype")                        \
    FIELD(double, MoveValue, "MoveValue", LayoutForm::Hundredths) \
    FIELD(long long, Xrange, "Xrange")                            \
    FIELD(long long, Yrange, "Yrange")                            \
    FIELD(double, ScaleX, "ScaleX", LayoutForm::Scale)            \
    FIELD(double, ScaleY, "ScaleY", LayoutForm::Scale)            \
    FIELD(long long, Opacity, "Opacity")                          \
    FIELD(long long, BlinkCount, "BlinkCount")                    \
    FIELD(long long, VisibleToggle, "VisibleToggle")              \
    FIELD(long long, ScreenOjbect, "ScreenOjbect")

/// One step of an animation.
class UiActionDataBundle : public Bundle {
    // A step does not hold its own duration. That stands in the set beside the step's name, so
    // several sets can play the same step at different speeds. A record that states no change at
    // all is still a usable step and makes a pause.
    RECORD_FIELDS(UI_ACTION_DATA_FIELDS)
};

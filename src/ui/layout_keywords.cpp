/*
 * Translates the words of layout files into object types and anchors. Both lookups share one
 * linear search over a table of accepted spellings, and an unknown word is logged and replaced by
 * a fallback. The comparison is exact and the tables are in lower case, so keywords must be
 * lowered beforehand, as LayoutReader does for its Keyword form.
 */
#include <algorithm>
#include <span>

#include "engine/log.h"
#include "ui/ui_manager.h"

namespace {

template <class Value>
struct Keywords {
    Value value;
    // Slots that a row does not use stay empty. A seventh spelling for one value needs a larger
    // array.
    std::array<std::string_view, 6> spellings;
};

using Type = VLUiObjectType;

constexpr Keywords<Type> kObjectTypes[] = {
    {Type::None, {"none", "0", "n"}},
    {Type::Sprite, {"sprite", "texture", "image"}},
    {Type::DynamicSprite, {"dynamicsprite", "dynamictexture", "dynamicimage"}},
    {Type::Text, {"text", "label"}},
    {Type::DynamicText, {"dtext", "dynamictext", "dynamiclabel"}},
    {Type::ColorBox, {"box", "fill", "colorlayer", "color_layer", "layercolor", "layer_color"}},
    {Type::Spine, {"spine"}},
    {Type::ScrollView, {"scroll", "scrollview", "scroll_view"}},
    {Type::ScrollBar, {"scrollbar", "scroll_bar", "scrollba", "scroll_ba"}},
    {Type::Group, {"group", "groupnode", "group_node"}},
    {Type::State, {"state", "status", "statenode", "state_node"}},
    {Type::Command, {"command", "commandnode", "command_node"}},
    {Type::Parent, {"parents", "parent", "father", "mother"}},
};

constexpr Keywords<Anchor> kAnchors[] = {
    {Anchor::LeftTop, {"lt", "tl", "left_top"}},
    {Anchor::Top, {"ht", "th", "top"}},
    {Anchor::RightTop, {"rt", "tr", "right_top"}},
    {Anchor::Left, {"lv", "vl", "left"}},
    {Anchor::Center, {"hv", "vh", "center"}},
    {Anchor::Right, {"rv", "vr", "right"}},
    {Anchor::LeftBottom, {"lb", "bl", "left_bottom", "n", "0", "none"}},
    {Anchor::Bottom, {"hb", "bh", "bottom"}},
    {Anchor::RightBottom, {"rb", "br", "right_bottom"}},
};

template <class Value>
Value lookUp(std::span<const Keywords<Value>> table, std::string_view keyword, Value fallback) {
    for (const auto& [value, spellings] : table) {
        // An empty keyword would equal the unused slots of the first row, so an empty anchor would
        // become LeftTop without a log entry. The test sends it to the fallback instead.
        if (!keyword.empty() && std::ranges::find(spellings, keyword) != spellings.end()) return value;
    }
    engine::log("unknown layout keyword \"%s\"", std::string(keyword).c_str());
    return fallback;
}

}  // namespace

VLUiObjectType VLUiManager::getObjectTypeWithText(const std::string& keyword) {
    // The type argument is spelled out because it cannot be deduced from an array passed as a
    // span. None is the result for "none" as well as for an unknown word; only the log tells them
    // apart.
    return lookUp<Type>(kObjectTypes, keyword, Type::None);
}

Anchor VLUiManager::getAnchorWithText(const std::string& keyword) {
    return lookUp<Anchor>(kAnchors, keyword, Anchor::LeftBottom);
}

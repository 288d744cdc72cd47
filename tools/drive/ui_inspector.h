#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/ui_scene.h"

/// A scene as a player sees it, for scripts and tests. A path is an object's name, after as many names of its
/// ancestors as tell it from others: "name_row_2/name_button".
namespace ui_inspector {

/// The first really visible object of that path, else the first hidden one, else null.
VLUiObject* resolve(const VLUiScene& scene, std::string_view path);

/// The shortest path that resolves to the object.
std::string pathOf(const VLUiObject& object);

/// A world point at which a touch would press the object now, its middle if that will do; for an object without a
/// touch area, one at which it would press the button that the object is part of. Nothing when hidden, busy or covered.
std::optional<engine::Vec2> tapPoint(const VLUiObject& object);

/// The objects that have a callback and can be pressed now, in the layout's order.
std::vector<VLUiObject*> tappableObjects(const VLUiScene& scene);

}  // namespace ui_inspector

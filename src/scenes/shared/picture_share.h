#pragma once

#include <functional>
#include <string>

class VLUiScene;

/// Posts a picture with the game's link, and counts a success for the quest even when the popup has closed by then.
/// `onShared`, which may be empty, runs after that. A failure floats up on the popup's "name_effect_parent2".
/// False, with nothing done, when the network's app is missing.
bool sharePictureOnWeibo(VLUiScene& popup, const std::string& imageUrl, std::function<void()> onShared = {});

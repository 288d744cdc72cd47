#pragma once

#include <string>

namespace desktop {

/// Shows one line at the foot of the screen for a few seconds, as a phone does to tell what it has done for an app.
/// Answers false, showing nothing, while the game has no scene yet.
bool showToast(const std::string& text);

}  // namespace desktop

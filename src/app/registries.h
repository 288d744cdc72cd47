#pragma once

// What the game's start tells the UI manager about the names that layouts and screens use.

namespace test_ui_creatores {
/// The class of every scene that has one. Any other keycode with a layout makes a plain `VLUiScene`.
void initializeCreatores();
}  // namespace test_ui_creatores

namespace test_ui_command_functions {
/// The commands that a layout may name, besides the manager's own.
void initializeCommandFunctions();
}  // namespace test_ui_command_functions

namespace test_ui_begin_network_functions {
/// The requests that must succeed before a scene opens.
void initializeBeginNetworkFunctions();
}  // namespace test_ui_begin_network_functions

/// The command of the button that confirms quitting.
inline constexpr char kExitGameCommand[] = "exit_game";

#pragma once

namespace ui_backbutton {

/// What is left to do about a press of the back key.
enum class Answer { Nothing = 0, QuitPrompt = 1, MenuClosed = 2, Pop = 3 };

/// Decides by the top scene. A scene's rule may act before it answers: close a menu, or open a confirmation.
Answer getBackButtonProcessingByCurrentUI();

}  // namespace ui_backbutton

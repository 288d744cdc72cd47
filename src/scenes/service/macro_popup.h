#pragma once

#include <string>

#include "core/singleton.h"
#include "scenes/service/code_prompt.h"

/// A check against automated play: it stays until the player has typed the number that it shows.
/// This edition never opens it.
class VLUiSceneMacro : public CodePrompt {
public:
    static constexpr char kKeycode[] = "scene_macro_popup";

    bool initialize() override;
    /// Draws the number. Without `input`, as before this call, the button simply closes the prompt.
    void setPopup(bool input, const std::string& key);
    void enterMacroCode(const std::string& text);

private:
    void submitInput() override { enterMacroCode(getInputText()); }
    void pressButton();

    std::string expectedCode_ = "1234";
};

/// Would open the prompt now and then during play; in this edition it lies dormant.
class MacroPopupController : public Singleton<MacroPopupController> {
public:
    MacroPopupController() { initialize(); }

    void initialize();
    void update(float /*dt*/) {}

private:
    float delay_ = 0;
};

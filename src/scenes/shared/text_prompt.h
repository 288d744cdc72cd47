#pragma once

#include <string>

#include "ui/ui_scene.h"

class TextFieldAdvance;

/// Base of the popups that ask for a line of text. An unseen text field takes the keyboard; in input mode its text is
/// copied every frame to the label "name_input_text".
class TextPrompt : public VLUiScene {
public:
    struct Rules {
        int maxLength = 0;  ///< In characters.
        int maxWidth = 0;   ///< Return cuts the text to it. A character of several bytes counts 2.
        bool allCapitals = false;
    };

    void update(float dt) override;
    void keyBegan(engine::Key key) override;

protected:
    /// What the Return key does.
    virtual void submitInput() = 0;

    /// Once, before anything below.
    void createTextField(const Rules& rules);
    void openKeyboard();

    bool isInputMode() const { return inputMode_; }
    /// In input mode a tap on "name_input_bg" opens the keyboard.
    void setInputMode(bool input);
    const std::string& getInputText() const { return inputText_; }
    void setInputText(const std::string& text);

private:
    void pressReturn();
    void takeInputText();
    void redrawInputText();

    TextFieldAdvance* textField_ = nullptr;
    std::string inputText_;
    bool inputMode_ = false;
    bool allCapitals_ = false;
};

#pragma once

#include <string>

#include "ui/ui_scene.h"

class TextFieldAdvance;

/// Base of the popups that ask for a short code. An unseen text field takes the keyboard; in input mode its text is
/// copied every frame, in capitals, to the label "name_input_text".
class CodePrompt : public VLUiScene {
public:
    bool initialize() override;
    void update(float dt) override;
    void keyBegan(engine::Key key) override;

protected:
    /// What the Return key does.
    virtual void submitInput() = 0;

    bool isInputMode() const { return inputMode_; }
    /// In input mode a tap on "name_input_bg" opens the keyboard.
    void setInputMode(bool input);
    const std::string& getInputText() const { return inputText_; }
    void setInputText(const std::string& text);

private:
    void createTextField();
    void pressReturn();
    void takeInputText();
    void redrawInputText();

    TextFieldAdvance* textField_ = nullptr;
    std::string inputText_;
    bool inputMode_ = false;
};

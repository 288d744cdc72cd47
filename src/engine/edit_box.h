#pragma once

#include "engine/node.h"

namespace engine {

class Label;

/// One line of text input, anchored at its centre. A box of size 0 shows nothing and still takes the keyboard.
/// The caret is always at the end. A tap gives the box the keyboard, which it keeps until another box takes it or it
/// leaves the scene.
class EditBox : public Node {
public:
    explicit EditBox(Size size = {});

    /// Without a font that loads, the box works and shows nothing.
    void setFont(const std::string& path, float size);
    void setFontColor(Color3B color);
    void setPlaceholder(const std::string& text);

    const std::string& getText() const { return text_; }
    /// Cuts the text to the maximum length, and drops control characters and malformed UTF-8.
    void setText(const std::string& text);
    /// In characters; 0 is no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    /// Whether typed letters a to z become capitals.
    void setAllCapitals(bool capitals) { allCapitals_ = capitals; }
    void setReturnCallback(std::function<void()> callback) { returnCallback_ = std::move(callback); }

    void focus();
    bool hasFocus() const;

    // What `Input` sends to the focused box.
    void insert(const std::string& text);
    void compose(const std::string& text);
    void eraseLast();
    void submit();

    void setContentSize(Size size) override;
    void update(float dt) override;

protected:
    void onExit() override;

private:
    bool focusAt(Vec2 worldPoint);
    void refresh();

    Label* label_;
    Node* caret_;
    std::string text_;
    std::string composition_;
    std::string placeholder_;
    std::function<void()> returnCallback_;
    int maxLength_ = 0;
    bool allCapitals_ = false;
    float caretSeconds_ = 0;
};

}  // namespace engine

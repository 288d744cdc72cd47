#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/weak.h"

namespace engine {

class EditBox;
class Node;

/// A finger, or the mouse as id 0.
struct Touch {
    int id = 0;
    Vec2 location;  ///< In world points.
};

enum class Key {
    Back = 6,  ///< Escape on a keyboard.
    Backspace = 7,
    Enter = 10,
    LeftShift = 12,
    RightShift = 13,
    Up = 28,
    Down = 29,
    F11 = 57,
    F12 = 58,
};

/// Any of the functions may be left empty.
struct InputListener {
    /// Answers true to take the touch: its moves and its end then come here, and to nobody else.
    std::function<bool(const Touch&)> touchBegan;
    std::function<void(const Touch&)> touchMoved;
    std::function<void(const Touch&)> touchEnded;
    std::function<void(Key)> keyPressed;
    std::function<void(Key)> keyReleased;
    /// While the owner of a modal listener runs, no other listener hears a new touch or a key.
    bool modal = false;
};

/// The one door for the player's input. The window feeds it, and so do tests and scripts.
class Input {
public:
    /// The listener hears input while its owner is running, and goes with it. The newest listener is asked first.
    void listen(Node* owner, InputListener listener);

    /// A touch whose id is still down ends the earlier one first, so that every begin has its end.
    void beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch);
    /// Ends every touch where it is.
    void endAllTouches();

    /// Enter and Backspace go to the focused edit box, if there is one; all else to every listener.
    void pressKey(Key key);
    void releaseKey(Key key);
    /// Positive is away from the player.
    void turnWheel(Vec2 location, float notches);

    /// Typed or pasted UTF-8 for the focused edit box.
    void typeText(const std::string& text);
    /// What an input method is still composing.
    void composeText(const std::string& text);

    EditBox* focus() const;
    void setFocus(EditBox* box);

private:
    struct Subscription {
        Weak<Node> owner;
        InputListener listener;
    };
    struct HeldTouch {
        Subscription taker;
        Vec2 location;
    };

    std::vector<Subscription> activeSubscriptions() const;

    std::vector<Subscription> subscriptions_;
    std::map<int, HeldTouch> heldTouches_;
    Weak<EditBox> focus_;
};

}  // namespace engine

/*
 * Covers the running scene with a dark, modal layer. A subclass fills it through the add methods,
 * which return the new child for further changes, and present() puts it on the screen. From then
 * on, a finished touch or the Back key calls onDismissRequested(), which decides what happens.
 */
#include "platform/sdk/overlay.h"

#include <limits>

#include "engine/director.h"

using engine::director;

namespace {

constexpr char kFont[] = "fonts/JingDianZhongYuanJian.ttf";
constexpr engine::Color4B kInk{91, 58, 41};
constexpr engine::Color4B kShade{40, 26, 20, 190};
constexpr float kOutlinePoints = 3;

}  // namespace

Overlay::Overlay() : ColorLayer(kShade, engine::kViewSize) {}

void Overlay::present() {
    // An overlay may come before any scene runs; an empty layer then serves as its parent.
    if (!director().scene()) director().runScene(engine::make<engine::Layer>());
    // The highest order there is keeps it above the scene's other children.
    director().scene()->addChild(this, std::numeric_limits<int>::max());

    engine::InputListener listener{.modal = true};
    listener.touchBegan = [](const engine::Touch&) { return true; };
    listener.touchEnded = [this](const engine::Touch&) { onDismissRequested(); };
    listener.keyReleased = [this](engine::Key key) {
        if (key == engine::Key::Back) onDismissRequested();
    };
    // Takes the focus from whatever held it below the overlay.
    director().input().setFocus(nullptr);
    director().input().listen(this, std::move(listener));
}

engine::Sprite* Overlay::addPicture(const std::string& name, engine::Vec2 position) {
    auto* sprite = engine::make<engine::Sprite>();
    // A picture that does not load leaves the sprite without one, but the caller still gets a
    // sprite that it can use.
    if (auto texture = director().textures().load("host/" + name + ".png")) sprite->setPicture(texture);
    sprite->setPosition(position);
    addChild(sprite);
    return sprite;
}

engine::Label* Overlay::addText(const std::string& text, float size, engine::Vec2 position) {
    auto* label = engine::make<engine::Label>();
    label->setFont(kFont, size);
    label->setAlignment(engine::HAlign::Center, engine::VAlign::Center);
    label->setTextColor(kInk);
    label->setString(text);
    label->setPosition(position);
    addChild(label);
    return label;
}

engine::Label* Overlay::addHeading(const std::string& text, float size, engine::Vec2 position) {
    engine::Label* label = addText(text, size, position);
    // Replaces the ink colour that addText has set; the ink becomes the outline.
    label->setTextColor(engine::withAlpha(engine::kWhite));
    label->setOutline(kInk, kOutlinePoints);
    return label;
}

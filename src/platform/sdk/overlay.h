#pragma once

#include <string>

#include "engine/input.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"

/// A screen of the host, as opposed to one of the game: it lies over everything, takes all input, and is unknown to
/// the game's scene stack. Its pictures are those of "host/".
class Overlay : public engine::ColorLayer {
public:
    /// Lays it over the running scene, which then owns it until it removes itself.
    void present();

protected:
    Overlay();

    /// The player has tapped anywhere or pressed the back key.
    virtual void onDismissRequested() {}

    // Each is centred on the position.
    engine::Sprite* addPicture(const std::string& name, engine::Vec2 position);
    engine::Label* addText(const std::string& text, float size, engine::Vec2 position);
    /// White and outlined, for ribbons and badges.
    engine::Label* addHeading(const std::string& text, float size, engine::Vec2 position);
};

#pragma once

#include <string>

#include "core/property.h"
#include "scenes/unique/unique_dog_views.h"
#include "ui/ui_manager.h"

/// Base of the three screens about one unique dog. They share a header: the player's tins, and the dog's portrait,
/// name and reward.
class UniqueDogScene : public VLUiScene {
public:
    bool initialize() override;
    void update(float dt) override;

    /// The opener calls this right after the push. Until then, or for an unknown dog, the layout shows as it stands.
    void initializeSelectUniqueDog(const std::string& keycode);

    PROPERTY(std::string, SelectUniqueDogKeycode);

protected:
    void redraw();
    /// For a button's command, which should not rebind the button under its own feet: the next frame redraws.
    void requestRedraw() { isRedrawRequested_ = true; }

    /// Pays what the player can afford, and answers whether it did. Golden poop is logged with the reason.
    static bool spend(const std::string& moneyId, int amount, const char* logReason);
    /// Floats the text over all screens.
    static void announce(const std::string& text);

private:
    /// Draws what lies below the header.
    virtual void drawDetails(const UniqueDogPtr& dog) = 0;
    void drawHeader(const UniqueDogBundle& dog);

    bool isRedrawRequested_ = false;
};

/// Opens one of the three screens for that dog.
template <class Scene>
void openUniqueDog(const std::string& keycode) {
    if (auto* scene = pushScene<Scene>()) scene->initializeSelectUniqueDog(keycode);
}

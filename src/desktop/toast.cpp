#include "desktop/toast.h"

#include <limits>

#include "engine/director.h"
#include "nodes/sprite_advance.h"
#include "nodes/text_advance.h"

using namespace engine::actions;
using engine::director;

namespace desktop {
namespace {

constexpr engine::Vec2 kToastAt{engine::kViewSize.width / 2, 70};
constexpr int kFontSize = 24;
constexpr float kShownSeconds = 3;
constexpr float kFadeSeconds = 0.2f;

engine::Node* createToast(const std::string& text) {
    auto* toast = engine::make<engine::Node>();
    toast->setPosition(kToastAt);
    toast->setCascadeOpacity(true);
    if (auto* plate = SpriteAdvance::create(director().textures().load("host/toast.png"))) toast->addChild(plate);
    if (auto* label = TextAdvance::create(text, {.fontSize = kFontSize})) toast->addChild(label);
    return toast;
}

}  // namespace

void showToast(const std::string& text) {
    if (!director().scene()) return;
    engine::Node* toast = createToast(text);
    director().scene()->addChild(toast, std::numeric_limits<int>::max());
    toast->runAction(sequence({delay(kShownSeconds), fadeOut(kFadeSeconds), removeSelf()}));

    // The next touch passes through and hides it, which keeps it out of any photo that the touch takes.
    const auto giveWay = [toast](const engine::Touch&) {
        toast->setVisible(false);
        return false;
    };
    director().input().listen(toast, {.touchBegan = giveWay});
}

}  // namespace desktop

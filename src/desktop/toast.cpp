#include "desktop/toast.h"

#include <limits>

#include "engine/director.h"
#include "engine/weak.h"
#include "nodes/sprite_advance.h"
#include "nodes/text_advance.h"

using namespace engine::actions;
using engine::director;

namespace desktop {
namespace {

/// How a toast of one line looks, and how one of more.
struct Look {
    const char* plate;
    float shownSeconds;
};

constexpr Look kShortLook{.plate = "host/toast.png", .shownSeconds = 3};
constexpr Look kLongLook{.plate = "host/toast_tall.png", .shownSeconds = 6};  // which takes longer to read

constexpr float kFootY = 36;  ///< Where the plate's lower edge lies, whatever its height.
constexpr int kFontSize = 24;
constexpr float kTextWidth = 520;       ///< Within the plates' rounded ends.
constexpr float kTallTextHeight = 108;  ///< The tall plate's room, which a longer text shrinks to fit.
constexpr float kFadeSeconds = 0.2f;

/// Only the newest is shown, as two would lie on top of each other. An older one goes in its own time, as this may
/// run within a touch that it listens to.
engine::Weak<engine::Node> shownToast;

/// Answers how long it stays.
float dress(engine::Node& toast, const std::string& text) {
    TextAdvance* label = TextAdvance::create(text, {.fontSize = kFontSize, .dimensions = {kTextWidth, 0}});
    if (label) label->setMaySplitWords(true);
    const Look& look = label && label->getLineCount() > 1 ? kLongLook : kShortLook;
    if (label && &look == &kLongLook) {
        label->setDimensions({kTextWidth, kTallTextHeight});
        label->setShrinksToFit(true);
    }
    float height = 0;
    if (auto* plate = SpriteAdvance::create(director().textures().load(look.plate))) {
        toast.addChild(plate);
        height = plate->getContentSize().height;
    }
    if (label) toast.addChild(label);
    toast.setPosition({engine::kViewSize.width / 2, kFootY + height / 2});
    return look.shownSeconds;
}

}  // namespace

bool showToast(const std::string& text) {
    if (!director().scene()) return false;
    if (engine::Node* older = shownToast.get()) older->setVisible(false);
    auto* toast = engine::make<engine::Node>();
    toast->setName("toast");
    toast->setCascadeOpacity(true);
    const float shownSeconds = dress(*toast, text);
    director().scene()->addChild(toast, std::numeric_limits<int>::max());
    toast->runAction(sequence({delay(shownSeconds), fadeOut(kFadeSeconds), removeSelf()}));
    shownToast = toast;

    // The next touch passes through and hides it, which keeps it out of any photo that the touch takes.
    const auto giveWay = [toast](const engine::Touch&) {
        toast->setVisible(false);
        return false;
    };
    director().input().listen(toast, {.touchBegan = giveWay});
    return true;
}

}  // namespace desktop

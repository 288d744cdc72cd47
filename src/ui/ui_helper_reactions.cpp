/*
 * Plays short effects as action sequences on a holder node, which these functions make or are
 * given. The holder carries the band, icon or text; its sequence raises and fades it, runs the
 * follow-up steps and takes it off its parent at the end. The quest panel differs: the panel
 * itself moves and stays. Effects share no state, so several can run side by side, except that a
 * text reaction first clears its target.
 */
#include "nodes/layer_color_advance.h"
#include "nodes/sprite_advance.h"
#include "nodes/text_advance.h"
#include "progress/upgrade_progress.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

using namespace engine::actions;
using engine::Node;
using engine::Vec2;

namespace {

/// Goes up for some seconds, and then fades for as many.
struct Rise {
    float points;
    float seconds;
};

/// A money's icon with the amount gained to its right.
struct Gain {
    Vec2 iconPosition;
    float iconScale;
    Vec2 labelPosition;
    int fontSize;
    Rise rise;
};

constexpr Rise kTextRise{100, 0.5f};
constexpr engine::Size kTextBandSize{550, 90};
// Leaves 20 points of the band's width and 4 of its height free.
constexpr engine::Size kTextRoom{530, 86};
constexpr int kTextBandOpacity = 150;
constexpr int kTextSize = 30;

// The icon is anchored on its right and the label on its left, so both x values describe the edges
// that meet. Here the label starts at -10, 5 points inside the icon's right edge at -5; the gift's
// values overlap by 5 as well.
constexpr Gain kMoneyGain{
    .iconPosition{-5, 25}, .iconScale = 0.75f, .labelPosition{-10, 25}, .fontSize = 25, .rise{20, 0.2f}};
constexpr Gain kGiftGain{
    .iconPosition{15, 25}, .iconScale = 1, .labelPosition{10, 25}, .fontSize = 40, .rise{30, 0.75f}};

constexpr int kFlashCount = 3;
constexpr float kFlashSeconds = 0.1f;
constexpr Vec2 kQuestPanelSlide{0, -340};
constexpr float kQuestPanelSeconds = 0.75f;

// Both stages last the given seconds, so the whole takes twice as long: 1 s for a text, 0.4 s for
// money and 1.5 s for the gift.
engine::Action riseAndFade(Rise rise) {
    return sequence({moveBy(rise.seconds, {0, rise.points}), fadeOut(rise.seconds)});
}

Node* addHolder(Node& parent, Vec2 position) {
    VellNode* holder = VellNode::create();
    holder->setPosition(position);
    parent.addChild(holder);
    return holder;
}

Node* addGain(Node& parent, Vec2 position, const Gain& gain, const std::string& iconPath, const std::string& text) {
    Node* holder = addHolder(parent, position);
    holder->addChild(SpriteAdvance::create(
        vell_graphics::getTextureFromPath(iconPath),
        {.position = gain.iconPosition, .anchor = Anchor::Right, .scaleX = gain.iconScale, .scaleY = gain.iconScale}));
    holder->addChild(TextAdvance::create(
        text,
        {.position = gain.labelPosition, .fontSize = gain.fontSize, .color = engine::kBlack, .anchor = Anchor::Left}));
    return holder;
}

// The references are copied into the action, which runs after the caller has returned. Hiding
// comes first, so an object passed as both ends up shown.
engine::Action swapTo(UiRef shown, UiRef hidden) {
    return call([=] {
        hidden.hide();
        shown.show();
    });
}

}  // namespace

void UiHelper::createTextReactionObject(Node* holder, const std::string& text, engine::Color3B color) {
    if (!holder) return;
    holder->addChild(LayerColorAdvance::create({}, kTextBandSize, engine::withAlpha(engine::kBlack), Anchor::Center,
                                               kTextBandOpacity));
    // If no label can be made, the band still plays and removes itself.
    if (auto* label = TextAdvance::create(text, {.fontSize = kTextSize, .color = color, .dimensions = kTextRoom})) {
        label->setShrinksToFit(true);
        holder->addChild(label);
    }
    // The holder itself goes at the end, with band and label. Pass a node made for this purpose,
    // not one that has to stay.
    holder->runAction(sequence({riseAndFade(kTextRise), removeSelf()}));
}

void UiHelper::runTextReaction(Node* target, const std::string& text, engine::Color3B color) {
    if (!target) return;
    // Must come before the new holder is added, or it would be cleared too. A reaction still
    // running on the target goes with its holder, so texts do not pile up.
    target->removeAllChildren();
    createTextReactionObject(addHolder(*target, {}), text, color);
}

void UiHelper::runTextReactionTopEffect(const std::string& text, engine::Color3B color) {
    Node* layer = uiManager().getTopEffectLayer();
    if (layer) createTextReactionObject(addHolder(*layer, engine::kViewSize.center()), text, color);
}

void UiHelper::runMoneyReaction(VLUiObject* parent, Vec2 position, const std::string& amount,
                                const std::string& moneyId) {
    if (!parent) return;
    Node* holder = addGain(*parent, position, kMoneyGain, "gamemoney/" + moneyId + ".png", "+" + amount);
    holder->runAction(sequence({riseAndFade(kMoneyGain.rise), removeSelf()}));
}

void UiHelper::runGiftShitActiveUiReaction(std::function<void(bool)> callback, VLUiObject* parent, VLUiObject* active,
                                           VLUiObject* off) {
    if (!parent) return;
    Node* holder =
        addGain(*parent, active ? active->getPosition() : Vec2{}, kGiftGain, "gamemoney/gamemoney04.png", "+1");
    const auto restartSled = call([] { UpgradeProgress::getInstance()->resetDt(UpgradeType::giftsled); });
    // An empty callback is allowed; the other steps run without it.
    const auto report = call([callback] {
        if (callback) callback(true);
    });
    // The cool time restarts and the icons change before the caller is told, so the callback meets
    // the new state. Removal comes last because the holder runs the sequence. If the parent goes
    // earlier, the remaining steps are dropped, the callback among them.
    holder->runAction(sequence({riseAndFade(kGiftGain.rise), restartSled, swapTo(off, active), report, removeSelf()}));
}

void UiHelper::runFusionSkillActiveUiReaction(VLUiObject* parent, VLUiObject* active, VLUiObject* on) {
    if (!parent) return;
    // One round lasts 0.2 s, and three make 0.6 s. A round ends with `on` shown, so the final
    // picture does not depend on the count.
    const auto flash = sequence({swapTo(active, on), delay(kFlashSeconds), swapTo(on, active), delay(kFlashSeconds)});
    // This holder has no children; it is there to run the sequence.
    addHolder(*parent, active ? active->getPosition() : Vec2{})
        ->runAction(sequence({repeat(flash, kFlashCount), removeSelf()}));
}

void UiHelper::runQuestDoneUiShow(VLUiObject* panel) {
    if (!panel) return;
    panel->setVisible(true);
    // The move is relative: a second call takes the panel another 340 points down unless it was
    // put back first.
    panel->runAction(moveBy(kQuestPanelSeconds, kQuestPanelSlide));
}

void setUiObjectString(VLUiObject* object, const std::string& text) {
    UiRef(object).text(text);
}

void setUiObjectVisible(VLUiObject* object, bool visible) {
    UiRef(object).show(visible);
}

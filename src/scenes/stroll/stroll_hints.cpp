// What a walk shows besides the pack: the way to the box, the dogs' chatter and the mark under the finger.

#include "core/random.h"
#include "data/dog_chat_loader.h"
#include "engine/action.h"
#include "model/dog_stroll_manager.h"
#include "nodes/node_helpers.h"
#include "nodes/sprite_advance.h"
#include "nodes/text_advance.h"
#include "scenes/shared/tick.h"
#include "scenes/stroll/stroll_common.h"
#include "scenes/stroll/stroll_scene.h"

using engine::Vec2;
using vell_util::getRandomFloat;

namespace {

constexpr float kShortestChatGapSeconds = 1.5f;
constexpr float kLongestChatGapSeconds = 3;
constexpr float kShortestChatSeconds = 1;
constexpr float kLongestChatSeconds = 2;
constexpr float kChatFadeSeconds = 0.5f;
constexpr float kQuietEndSeconds = 1;

constexpr float kBubbleAsidePoints = 60;
constexpr float kBubbleAbovePoints = 40;
constexpr float kBubbleBelowPoints = 80;
constexpr float kBubbleTailPoints = 10;
constexpr TextOptions kChatLine{.fontSize = 18, .color = engine::kBlack, .dimensions = {160, 55}};

constexpr float kPulseSeconds = 1;

/// The bubble lies on the speaker's outer side, where it hides the fewest dogs, and its tail points back.
engine::Node* makeBubble(const std::string& line, Vec2 speaker) {
    // A speaker exactly at the centre counts as right and above, so each bubble has one definite
    // side.
    const bool isRight = speaker.x >= kPackCenter.x;
    const bool isBelow = speaker.y < kPackCenter.y;
    TextOptions label = kChatLine;
    // Shifts the text away from the tail: up in a bubble above the speaker, down in one below.
    label.position.y = isBelow ? -kBubbleTailPoints : kBubbleTailPoints;

    VellNode* bubble = VellNode::create();
    // Without this the fade on the bubble would not reach its picture and its text, which are
    // children.
    bubble->setCascadeOpacity(true);
    bubble->addChild(SpriteAdvance::create(vell_graphics::getTextureFromPath("walk/ui_walk_icon_chat_01.png"),
                                           {.flipX = isRight, .flipY = isBelow}));
    bubble->addChild(TextAdvance::create(line, label));
    // A speaker 100 points right of the centre and 50 above it gets a bubble 160 right and 90
    // above.
    bubble->setPosition(speaker.x + (isRight ? kBubbleAsidePoints : -kBubbleAsidePoints),
                        speaker.y + (isBelow ? -kBubbleBelowPoints : kBubbleAbovePoints));
    return bubble;
}

void addChat(engine::Node& parent) {
    using namespace engine::actions;
    const std::string line = DogChatLoader::getInstance()->getRandomChat();
    const float seconds = getRandomFloat(kShortestChatSeconds, kLongestChatSeconds);
    engine::Node* bubble = makeBubble(line, DogStrollManager::getInstance()->getRandDogPosition());
    parent.addChild(bubble);
    // A bubble lasts 1 to 2 seconds plus half a second of fading, then takes itself out of the
    // parent. The gap can be as short as 1.5 seconds, so two bubbles may overlap.
    bubble->runAction(sequence({delay(seconds), fadeOut(kChatFadeSeconds), removeSelf()}));
}

}  // namespace

void VLUiSceneStroll::setNavigator() {
    navigator = Navigator(ui("name_navi_1"), ui("name_navi_2"));
}

// The gap is drawn anew after each chat. The set-up draws the first one, as the interval starts at
// 0.
void VLUiSceneStroll::drawDogChatInterval() {
    dogChatInterval = getRandomFloat(kShortestChatGapSeconds, kLongestChatGapSeconds);
}

void VLUiSceneStroll::updateDogChat(float dt) {
    // In the last second no chat starts, and the chat clock stands still too, because the first
    // test skips the tick.
    if (remainTime < kQuietEndSeconds || !tick(dogChatTime, dogChatInterval, dt)) return;
    drawDogChatInterval();
    if (VLUiObject* parent = ui("name_dog_chat_parent")) addChat(*parent);
}

void VLUiSceneStroll::updateFinger(float dt) {
    finger.show(getIsDogMove());
    // Leaving here freezes the pulse while the finger is up; the next hold carries on from the
    // same point.
    if (!getIsDogMove()) return;
    finger.position(touchPos / vell_util::isRealScaleY(finger));

    // The time runs from minus half a pulse to plus half, so its square falls and rises again.
    if (fingerEffectTime < kPulseSeconds / 2) {
        fingerEffectTime += dt;
        // The scale goes from 1 at time 0 to about 1.25 at half a second.
        finger["name_finger_effect"].scale(1 + fingerEffectTime * fingerEffectTime);
    } else {
        // Going from 0.5 to -0.5 leaves the square at 0.25, so the size does not jump. This frame
        // only moves the clock.
        fingerEffectTime -= kPulseSeconds;
    }
}

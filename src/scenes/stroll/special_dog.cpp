/*
 * Takes one dog through three states in a walk: Away, OnField once it is due, and Caught once it
 * comes within reach of the pack. Only reset() leads back to Away, which is why it comes at most
 * once a walk. bind() must come before it can appear, and the caller has to pass on the scrolling
 * of the ground. The effect of a catch is the caller's business, and the returned true is its only
 * signal.
 */
#include "scenes/stroll/special_dog.h"

#include "core/random.h"
#include "data/text_loader.h"
#include "model/dog_stroll_manager.h"
#include "nodes/sprite_advance.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/tick.h"
#include "scenes/stroll/stroll_common.h"
#include "ui/ui_helper.h"

namespace {

constexpr float kNearestPoints = 550;
constexpr float kFarthestPoints = 640;
constexpr float kScale = 0.8f;
constexpr float kStepSeconds = 0.2f;
constexpr char kCatchSound[] = "fx04.wav";

}  // namespace

void SpecialDog::bind(UiRef objectParent, UiRef messageParent) {
    objectParent_ = objectParent;
    messageParent_ = messageParent;
}

void SpecialDog::reset() {
    state_ = State::Away;
    toggle_ = false;
    // The node is hidden rather than removed, so a later walk can use it again. Before the first
    // arrival there is none.
    if (node_) node_->setVisible(false);
}

bool SpecialDog::update(float dt, float remainSeconds, bool isPackMoving) {
    // The order lets a dog caught in this frame already turn with the pack in the same frame.
    updateAddCheck(remainSeconds);
    const bool isCaughtNow = updateGetCheck();
    if (state_ == State::Caught) updateMove(dt, isPackMoving);
    return isCaughtNow;
}

void SpecialDog::scroll(engine::Vec2 step) {
    // A caught dog no longer moves with the ground, because the pack it runs with stays in the
    // middle of the screen.
    if (state_ == State::OnField) node_->setPosition(node_->getPosition() + step);
}

void SpecialDog::updateAddCheck(float remainSeconds) {
    // In a plain walk of 20 seconds, an arrival at 6.66 seconds left means about 13.3 seconds
    // after the start. At level 0 it never comes.
    const bool isDue = strollLevel(kind_.upgrade) > 0 && remainSeconds < kind_.arrivalSeconds;
    if (state_ != State::Away || !isDue || !objectParent_) return;

    const engine::Vec2 place = DogStrollManager::getRandPosition(kNearestPoints, kFarthestPoints);
    if (!node_) build(place);
    node_->setVisible(true);
    node_->setPosition(place);
    state_ = State::OnField;
}

bool SpecialDog::updateGetCheck() {
    // The state is tested first, since the node need not exist before the dog has been on the
    // field.
    if (state_ != State::OnField || !isWithinReach(node_->getPosition())) return false;
    state_ = State::Caught;
    sound::play(kCatchSound);
    UiHelper::runTextReaction(messageParent_, textOf(kind_.messageKey), kStrollMessageColor);
    return true;
}

void SpecialDog::updateMove(float dt, bool isPackMoving) {
    // The step clock runs only while the pack moves, so the legs rest when the pack does.
    if (isPackMoving && tick(toggleTime_, kStepSeconds, dt)) {
        toggle_ = !toggle_;
        pictureA_->setVisible(!toggle_);
        pictureB_->setVisible(toggle_);
    }
    const DogList pack = DogStrollManager::getInstance()->getDogList();
    if (pack.empty()) return;
    // Takes its facing from the first dog of the pack, so that it turns with the others; with an
    // empty pack it keeps the facing it had.
    const bool isFlipped = pack.begin()->second->getIsViewLeft();
    pictureA_->setFlippedX(isFlipped);
    pictureB_->setFlippedX(isFlipped);
}

void SpecialDog::build(engine::Vec2 place) {
    node_ = VellNode::create();
    // Drawn once for both pictures, or the dog would turn round at each step.
    const bool isFlipped = vell_util::getRandomInt(0, 1) == 1;
    const auto addPicture = [&](const std::string& file, const std::string& name) {
        auto* picture = SpriteAdvance::create(vell_graphics::getTextureFromPath(file), {.flipX = isFlipped});
        node_->addChild(picture, 0, name);
        return picture;
    };
    const std::string stem = kind_.pictureStem;
    const std::string name = kind_.nodeName;
    pictureA_ = addPicture(stem + "a.png", name + "A");
    pictureB_ = addPicture(stem + "b.png", name + "B");
    pictureB_->setVisible(false);
    node_->setScale(kScale);
    // The order falls with height: a dog at y 200 gets -200 and stands in front of one at y 900
    // with -900.
    objectParent_.get()->addChild(node_.get(), static_cast<int>(-place.y), name);
}

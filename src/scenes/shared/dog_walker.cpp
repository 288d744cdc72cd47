/*
 * Moves dogs about a field, with the state kept in each `DogMotion`: idle, wandering (`IsMove`) or
 * returning (`IsFieldOut`). `decide` may start a wander and then checks the margins; `walk`
 * advances the dog by one frame toward the target that `headFor` stored, and redraws the picture
 * only if the dog walked or arrived. A wander keeps a constant step, while a return slows toward
 * its end. Arrival puts the dog exactly on its target and clears the flag, so that `decide` can
 * choose again.
 */
#include "scenes/shared/dog_walker.h"

#include <cmath>

#include "core/random.h"
#include "model/saturate.h"
#include "nodes/anchor.h"
#include "progress/gaevolution_progress.h"
#include "progress/game_config_progress.h"
#include "ui/ui_helper.h"

using vell_util::getRandomFloat;
using vell_util::getRandomInt;

namespace {

// The winning rolls are 0 to 19. A `lastRoll` of 200 makes that 20 chances in 201, about one in
// ten; 100 makes it about one in five.
constexpr int kWinningRolls = 20;
constexpr int kStridePoints = 12;

constexpr float kShortestReturnPoints = 200;
constexpr float kLongestReturnPoints = 400;
constexpr float kReturnDriftPoints = 200;
constexpr float kReturnSlowdown = 0.4f;
constexpr float kReturnStepsPerSecond = 30;
constexpr double kReturnArrivalPoints = 1;
constexpr float kReturnPeriodRate = 10;

struct Way {
    double x;
    double y;

    double length() const { return std::sqrt(x * x + y * y); }
};

Way wayLeft(const DogMotion& dog) {
    return {dog.getMovePosX() - dog.getPosX(), dog.getMovePosY() - dog.getPosY()};
}

/// Heads along the way. The flag's name is at odds with it: it is set while the dog faces right.
void headFor(DogMotion& dog, engine::Vec2 way) {
    dog.setIsViewLeft(way.x > 0);
    dog.setMovePosX(dog.getPosX() + way.x);
    dog.setMovePosY(dog.getPosY() + way.y);
}

// Moves by the way divided by the divisor: a larger divisor means a shorter move. The stride
// follows the length from before the move.
void coverShare(DogMotion& dog, Way way, double divisor) {
    dog.setPosX(dog.getPosX() + way.x / divisor);
    dog.setPosY(dog.getPosY() + way.y / divisor);
    setStride(dog, way.length());
}

void arrive(DogMotion& dog) {
    dog.setToggleImg(false);
    dog.setPosX(dog.getMovePosX());
    dog.setPosY(dog.getMovePosY());
}

float randomSign(int lastRoll) {
    // An odd `lastRoll` keeps the signs even: 0 to 99 holds 50 even and 50 odd numbers.
    return getRandomInt(0, lastRoll) % 2 == 0 ? 1.0f : -1.0f;
}

bool isToldToStay() {
    return GameConfigProgress::getInstance()->getStopDog();
}

}  // namespace

DogWalker::DogWalker(const WalkRules& rules, UiRef field, UiRef dogParent)
    : rules_(rules), field_(field), dogParent_(dogParent) {}

void DogWalker::decide(DogMotion& dog, float dt) const {
    if (!dog.getIsMove() && !dog.getIsFieldOut() && !isToldToStay()) updateMoveState(dog, dt);
    // Comes after the roll, so a way back replaces a wander begun in this same call. It also runs
    // for a returning dog, which gets a fresh way if it is still beyond a margin.
    keepInField(dog, dt);
}

void DogWalker::updateMoveState(DogMotion& dog, float dt) const {
    if (getRandomInt(0, rules_.lastRoll) >= kWinningRolls) return;
    const float signX = randomSign(99);
    const float signY = randomSign(99);
    // Each axis covers at least one point, so the way is never zero. A reach of 200 on both axes
    // allows about 283 points along the diagonal.
    const engine::Vec2 way{signX * getRandomFloat(1, rules_.reach), signY * getRandomFloat(1, rules_.reach)};
    dog.setIsMove(true);
    // The number of steps times `dt`: 40 points at 0.4 are 100 steps, so a `dt` of 0.02 gives a
    // period of 2.
    dog.setMovePeriod(dt * way.length() / rules_.step);
    headFor(dog, way);
}

void DogWalker::keepInField(DogMotion& dog, float dt) const {
    if (!field_) return;
    const auto [width, height] = field_.get()->getBoxSize();
    // The field's y is the middle of its box: a y of 500 and a height of 600 put the bottom at
    // 200.
    const float bottom = field_.get()->getPositionY() - height / 2;
    // Only the first margin found crossed is handled, x before y. A dog beyond a corner turns back
    // along x, and a later call can deal with y.
    if (dog.getPosX() < rules_.nearMargin) {
        updateMoveResolutionCheckX(dog, true, dt);
    } else if (dog.getPosX() > width - rules_.farMargin) {
        updateMoveResolutionCheckX(dog, false, dt);
    } else if (dog.getPosY() < bottom + rules_.nearMargin) {
        updateMoveResolutionCheckY(dog, false, dt);
    } else if (dog.getPosY() > bottom + height - rules_.farMargin) {
        updateMoveResolutionCheckY(dog, true, dt);
    }
}

void DogWalker::updateMoveResolutionCheckX(DogMotion& dog, bool toRight, float dt) const {
    const float driftSign = randomSign(1);
    const float inward = getRandomFloat(kShortestReturnPoints, kLongestReturnPoints);
    const float drift = getRandomFloat(1, kReturnDriftPoints);
    turnBack(dog, {toRight ? inward : -inward, driftSign * drift}, dt);
}

void DogWalker::updateMoveResolutionCheckY(DogMotion& dog, bool down, float dt) const {
    const float driftSign = randomSign(1);
    const float drift = getRandomFloat(1, kReturnDriftPoints);
    const float inward = getRandomFloat(kShortestReturnPoints, kLongestReturnPoints);
    // Y grows upward: beyond the bottom margin `down` is false and the way is positive.
    turnBack(dog, {driftSign * drift, down ? -inward : inward}, dt);
}

void DogWalker::turnBack(DogMotion& dog, engine::Vec2 way, float dt) const {
    const float steps = way.length() / kReturnSlowdown;
    dog.setIsMove(false);
    dog.setIsFieldOut(true);
    dog.setMovePeriod(kReturnSlowdown);
    // This is the first divisor of the way back. For 300 points, 300 / 0.4 = 750 and 750 / 30 =
    // 25, so the first frame covers 12 points. By frame time, a `dt` of 1/60 gives 12.5 and a
    // first move of 24 points.
    dog.setNextFrameMove(rules_.returnsByFrameTime ? steps * dt : steps / kReturnStepsPerSecond);
    headFor(dog, way);
}

void DogWalker::walk(const std::shared_ptr<Dog>& dog, float dt, bool mayWander) const {
    const Gait gait = advance(*dog, dt, mayWander);
    if (gait == Gait::Walking) UiHelper::drawWalkDogImage(dogParent_, dog);
    if (gait == Gait::Arrived) UiHelper::drawDogImage(dogParent_, dog);
}

void DogWalker::walk(const std::shared_ptr<EquipUniqueDog>& dog, float dt) const {
    const Gait gait = advance(*dog, dt, true);
    if (gait == Gait::Walking) UiHelper::drawWalkUDogImage(dogParent_, dog);
    if (gait == Gait::Arrived) UiHelper::drawUDogImage(dogParent_, dog);
}

DogWalker::Gait DogWalker::advance(DogMotion& dog, float dt, bool mayWander) const {
    // The order of the tests ranks the states: a pose holds up even a return, and a return comes
    // before the stop switch.
    if (dog.getIsAction()) return Gait::Resting;
    if (dog.getIsFieldOut()) return updateMoveDogField(dog, dt);
    if (dog.getIsMove() && mayWander && !isToldToStay()) return updateMoveDog(dog);
    return Gait::Resting;
}

DogWalker::Gait DogWalker::updateMoveDog(DogMotion& dog) const {
    const Way way = wayLeft(dog);
    // The arrival distance must be at least half a step. With a step of 0.4 and 0.3 points left,
    // the dog oversteps by 0.1, which is within 0.2 and ends the walk; a much smaller distance
    // could leave it swinging about the target.
    if (way.length() > rules_.arrival) {
        // This divisor makes each move one step long: 10 points left at a step of 0.4 give 25, and
        // 10 / 25 is 0.4 again.
        coverShare(dog, way, way.length() / rules_.step);
        return Gait::Walking;
    }
    dog.setIsMove(false);
    arrive(dog);
    return Gait::Arrived;
}

// Each frame covers a share of the way that is left, so the dog dashes in and slows down.
DogWalker::Gait DogWalker::updateMoveDogField(DogMotion& dog, float dt) {
    const Way way = wayLeft(dog);
    // The second test bounds the return even if the dog never gets close: a divisor of 25 loses
    // 0.4 a frame and is used up after about 63 frames.
    if (way.length() > kReturnArrivalPoints && dog.getNextFrameMove() > 0) {
        coverShare(dog, way, dog.getNextFrameMove());
        dog.setNextFrameMove(dog.getNextFrameMove() - kReturnSlowdown);
        dog.setMovePeriod(dog.getMovePeriod() + dt * kReturnPeriodRate);
        return Gait::Walking;
    }
    dog.setIsFieldOut(false);
    arrive(dog);
    return Gait::Arrived;
}

engine::Vec2 positionOf(const DogMotion& dog) {
    return {saturatedCast<float>(dog.getPosX()), saturatedCast<float>(dog.getPosY())};
}

void placeDog(DogMotion& dog, engine::Vec2 point) {
    dog.setPosX(point.x);
    dog.setPosY(point.y);
}

void setStride(DogMotion& dog, double wayLeft) {
    // The picture changes every 6 points: 20 % 12 = 8 sets the flag, 27 % 12 = 3 clears it.
    dog.setToggleImg(saturatedCast<int>(wayLeft) % kStridePoints >= kStridePoints / 2);
}

bool isPictureTouched(const engine::Node& picture, engine::Vec2 point) {
    constexpr engine::Rect kAroundMiddle{{50, 50}, {100, 100}};
    return vell_graphics::isTouchRect(picture.getTransformToWorld().apply(kAroundMiddle), point, Anchor::Center);
}

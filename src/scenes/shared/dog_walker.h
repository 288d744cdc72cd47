#pragma once

#include <memory>

#include "model/dog.h"
#include "ui/ui_ref.h"

class EquipUniqueDog;

/// How one kind of walker differs from the others. Distances are points; a step is taken each frame.
struct WalkRules {
    int lastRoll = 200;  ///< A walk starts when a roll from 0 to this is below 20.
    float reach = 200;   ///< The most that a walk covers on each axis.
    double step = 0.4;
    double arrival = 0.2;
    float nearMargin = 50;  ///< At the left and the bottom of the field.
    float farMargin = 50;
    bool returnsByFrameTime = false;  ///< The way back into the field is paced by the frame time, not by 1/30 s.
};

inline constexpr WalkRules kFieldWalk{.nearMargin = 10, .farMargin = 90};
inline constexpr WalkRules kUniqueDogWalk{.lastRoll = 100, .reach = 100, .step = 1, .arrival = 0.5};
inline constexpr WalkRules kHotelWalk{.returnsByFrameTime = true};

/// One clock serves every dog, so they take turns to pick a new walk instead of all setting off together. It is
/// ticked once for each dog in each frame, and the dog that finds this period over may `decide`.
inline constexpr float kWalkTickSeconds = 0.5f;

/// Lets dogs wander about a field. It holds no state, so make one wherever it is needed.
class DogWalker {
public:
    /// The field spans from x 0 to its box's width, and its box's height around its y. The pictures are the parent's.
    DogWalker(const WalkRules& rules, UiRef field, UiRef dogParent);

    /// An idle dog may set off, and any dog beyond a margin turns back.
    void decide(DogMotion& dog, float dt) const;

    /// One frame of the dog's walk, if it has one and holds no pose, with its picture. `mayWander` false leaves it
    /// only the way back into the field, as the player's stop switch does.
    void walk(const std::shared_ptr<Dog>& dog, float dt, bool mayWander = true) const;
    void walk(const std::shared_ptr<EquipUniqueDog>& dog, float dt) const;

private:
    enum class Gait { Resting, Walking, Arrived };

    void updateMoveState(DogMotion& dog, float dt) const;
    void keepInField(DogMotion& dog, float dt) const;
    void updateMoveResolutionCheckX(DogMotion& dog, bool toRight, float dt) const;
    void updateMoveResolutionCheckY(DogMotion& dog, bool down, float dt) const;
    void turnBack(DogMotion& dog, engine::Vec2 way, float dt) const;

    Gait advance(DogMotion& dog, float dt, bool mayWander) const;
    Gait updateMoveDog(DogMotion& dog) const;
    static Gait updateMoveDogField(DogMotion& dog, float dt);

    WalkRules rules_;
    UiRef field_;
    UiRef dogParent_;
};

engine::Vec2 positionOf(const DogMotion& dog);
void placeDog(DogMotion& dog, engine::Vec2 point);
/// Picks the walking picture by the way that is left, so that the legs move with the ground.
void setStride(DogMotion& dog, double wayLeft);
/// Whether a touch at the point grabs that picture of a dog.
bool isPictureTouched(const engine::Node& picture, engine::Vec2 point);

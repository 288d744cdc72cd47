#pragma once

#include <cstdint>
#include <string>

#include "core/property.h"
#include "engine/geometry.h"

/// Names a dog among those of the field and the hotel; 0 means none.
using DogId = std::int64_t;

/// A whole point of the open ground, where new dogs and pick-ups appear.
engine::Vec2 randomFieldPoint();

/// What every dog on screen has: its kind, and how it stands, walks and poses. The scenes drive all but the kind.
/// Positions are design points, times are seconds.
class DogMotion {
public:
    PROPERTY(std::string, Keycode);
    PROPERTY(bool, IsViewLeft);
    PROPERTY(bool, IsAction);    ///< In its pose: dropping money, or howling.
    PROPERTY(bool, IsMove);      ///< Walking toward the walk target.
    PROPERTY(bool, ToggleImg);   ///< Shows the second of its two walking pictures.
    PROPERTY(bool, IsFieldOut);  ///< Has crossed the field's edge and is walking back in.
    PROPERTY(double, PosX);
    PROPERTY(double, PosY);
    PROPERTY(double, MovePosX);  ///< The walk target.
    PROPERTY(double, MovePosY);
    PROPERTY(double, NextFrameMove);  ///< Countdown of the walk back into the field.
    PROPERTY(double, MovePeriod);     ///< Duration of the current walk.
    PROPERTY(double, ActionTime);     ///< Time since the last pose.
    PROPERTY(double, AnimationTime);  ///< Time into the current pose.

    /// Puts the dog on a random whole point of the field.
    void placeAtRandom();
};

/// A dog of the field, the hotel or a stroll. Its keycode names a row of the dog table.
class Dog : public DogMotion {
public:
    PROPERTY(DogId, UniqueID);
};

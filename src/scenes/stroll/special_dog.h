#pragma once

#include <string>

#include "data/kinds.h"
#include "ui/ui_ref.h"

/// What tells the special dogs apart, but for their effects.
struct SpecialDogKind {
    const char* nodeName;
    /// Its two pictures, named and drawn from these files, show by turns while it trots.
    const char* pictureNames[2];
    const char* pictureFiles[2];
    StrollUpgradeType upgrade;  ///< It only comes once this has been bought.
    float arrivalSeconds;       ///< It turns up when the walk has less than this left.
    const char* messageKey;
};

inline constexpr SpecialDogKind kElectroDog{
    .nodeName = "ElectroDog",
    .pictureNames = {"ElectroDogA", "ElectroDogB"},
    .pictureFiles = {"dog_special/dog01a.png", "dog_special/dog01b.png"},
    .upgrade = StrollUpgradeType::electrodog,
    .arrivalSeconds = 6.66f,
    .messageKey = "ElectroDogGetMsg",
};
inline constexpr SpecialDogKind kPipeDog{
    .nodeName = "PipeDog",
    .pictureNames = {"PipeDogA", "PipeDogB"},
    .pictureFiles = {"dog_special/dog02a.png", "dog_special/dog02b.png"},
    .upgrade = StrollUpgradeType::pipefiredog,
    .arrivalSeconds = 13.32f,
    .messageKey = "PipeDogGetMsg",
};

/// A dog that turns up once in a walk, waits on the ground to be caught, and then trots along with the pack.
class SpecialDog {
public:
    explicit SpecialDog(const SpecialDogKind& kind) : kind_(kind) {}

    /// `objectParent` counts in screen points; the news of a catch floats on `messageParent`.
    void bind(UiRef objectParent, UiRef messageParent);
    /// Takes it off the field, ready for another walk.
    void reset();

    /// One frame of a walk. True in the frame in which the pack catches it.
    bool update(float dt, float remainSeconds, bool isPackMoving);
    void scroll(engine::Vec2 step);

private:
    enum class State { Away, OnField, Caught };

    void updateAddCheck(float remainSeconds);
    bool updateGetCheck();
    void updateMove(float dt, bool isPackMoving);
    void build(engine::Vec2 place);

    const SpecialDogKind& kind_;
    UiRef objectParent_;
    UiRef messageParent_;
    engine::Weak<engine::Node> node_;
    engine::Weak<SpriteAdvance> pictureA_;
    engine::Weak<SpriteAdvance> pictureB_;
    State state_ = State::Away;
    bool toggle_ = false;
    float toggleTime_ = 0;
};

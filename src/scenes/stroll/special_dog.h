#pragma once

#include <string>

#include "data/kinds.h"
#include "ui/ui_ref.h"

/// What tells the special dogs apart, but for their effects.
struct SpecialDogKind {
    const char* nodeName;
    const char* pictureStem;
    StrollUpgradeType upgrade;  ///< It only comes once this has been bought.
    float arrivalSeconds;       ///< It turns up when the walk has less than this left.
    const char* messageKey;
};

inline constexpr SpecialDogKind kElectroDog{"ElectroDog", "dog_special/dog01", StrollUpgradeType::electrodog, 6.66f,
                                            "ElectroDogGetMsg"};
inline constexpr SpecialDogKind kPipeDog{"PipeDog", "dog_special/dog02", StrollUpgradeType::pipefiredog, 13.32f,
                                         "PipeDogGetMsg"};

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

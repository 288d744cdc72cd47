#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// How a value travels from one key to the next.
struct Curve {
    enum class Kind { Linear, Step, Bezier };

    Kind kind = Kind::Linear;
    std::array<float, 4> controls{};  ///< x1, y1, x2, y2 of a cubic Bezier from (0, 0) to (1, 1)

    /// The share of the way covered after a share of the time.
    float progress(float timeShare) const;
};

struct Keyframe {
    using Numbers = std::array<float, 4>;
    using SlotOrder = std::vector<size_t>;

    float time = 0;
    std::variant<Numbers, std::string, SlotOrder> value;
    Curve curve;
};

/// The course of one property of a bone, of a slot or of the whole skeleton.
struct Timeline {
    enum class Property { Move, Rotate, Scale, Color, Alpha, Attachment, Order };

    Property property = Property::Move;
    size_t target = 0;           ///< index of the bone or slot
    std::vector<Keyframe> keys;  ///< never empty, by rising time

    /// The last key at or before the time, or else the first one.
    const Keyframe& keyAt(float time) const;
    /// The value of a timeline of numbers, between its keys.
    Keyframe::Numbers numbersAt(float time) const;
};

struct EventValues {
    int integer = 0;
    float number = 0;
    std::string text;
};

/// A named moment of an animation, with the values set on its key and those that the skeleton gives its name.
struct SkeletonEvent {
    std::string name;
    float time = 0;
    EventValues own;
    EventValues defaults;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<SkeletonEvent> events;  ///< by rising time
};

}  // namespace engine

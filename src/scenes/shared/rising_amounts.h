#pragma once

#include <array>
#include <cstdint>

#include "core/property.h"
#include "ui/ui_ref.h"

/// The "+12" that rises from a dog who has found bones or left a foot print. A howling or a fever launches many a
/// second, so each node is built once and used again.
class RisingAmounts {
public:
    explicit RisingAmounts(const char* moneyId) : moneyId_(moneyId) {}

    /// Starts one at a point of the parent, which is the same in every call. With all in flight it is dropped.
    void launch(UiRef parent, engine::Vec2 point, std::int64_t amount);
    void update(float dt);

private:
    struct Bone {
        PROPERTY(bool, Use);  ///< In flight.
        PROPERTY(float, Dt);  ///< Seconds since its launch.
        engine::Weak<engine::Node> labelNode;
    };

    const char* moneyId_;
    std::array<Bone, 100> slots_;
};

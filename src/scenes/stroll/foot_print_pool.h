#pragma once

#include <array>
#include <string>

#include "core/property.h"
#include "ui/ui_ref.h"

/// One amount that rises from a dog.
class FootPrint {
public:
    PROPERTY(bool, Use);  ///< In flight.
    PROPERTY(float, Dt);  ///< Seconds since its launch.
    engine::Weak<engine::Node> node;
};

/// The rising foot prints of a walk. A fever launches many a second, so each node is built once and used again.
class FootPrintPool {
public:
    /// `parent` counts in screen points.
    void bind(UiRef parent) { effectParent_ = parent; }

    /// Shows nothing while all are in flight.
    void addFootPrintDraw(engine::Vec2 point, const std::string& amount);
    void updateFootPrintDrawMove(float dt);

private:
    UiRef effectParent_;
    std::array<FootPrint, 100> footPrints_;
};

#pragma once

#include <cstdint>

#include "model/saturate.h"

/// How far a quest or a mission has come. A screen copies it into a `TUiSimpleGauge` to draw it.
struct ProgressGauge {
    double value = 0;
    double maxValue = 0;

    std::int64_t wholeValue() const { return saturatedCast<std::int64_t>(value); }
    bool isFull() const { return value >= maxValue; }
};

#pragma once

#include <cmath>
#include <concepts>
#include <limits>

// Saves and tables can hold any number, so sums and casts stop at the ends of their type instead of wrapping.

template <std::signed_integral T>
T saturatedSum(T a, T b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
T saturatedDifference(T a, T b) {
    T difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// Converts like a cast, so toward zero for an integer `T`.
template <typename T>
T saturatedCast(double value) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::lowest())) return Limits::lowest();
    return static_cast<T>(value);
}

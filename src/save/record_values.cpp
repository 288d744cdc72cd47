/*
 * Picks values out of a save by exact type, and checks the times of reward videos against the
 * device's clock, which a default DateTime gives.
 */
#include "save/record_values.h"

#include <algorithm>

using vell_util::DateTime;

namespace {

constexpr std::int64_t kLongAgoUnixSeconds = 10800;

}  // namespace

// The result refers to the array's own elements, so the array must outlive it and stay unchanged
// meanwhile.
JsonRefs objectsOf(const Json& array) {
    JsonRefs objects;
    for (const Json& element : array.elements()) {
        if (element.isObject()) objects.emplace_back(element);
    }
    return objects;
}

JsonRefs objectsWithText(const Json& array, const char* key) {
    JsonRefs objects = objectsOf(array);
    std::erase_if(objects, [&](const Json& object) { return !object[key].isString(); });
    return objects;
}

int intOr(const Json& value, int fallback) {
    return value.isInt() ? value.asInt() : fallback;
}

std::int64_t int64Or(const Json& value, std::int64_t fallback) {
    return value.isInt64() ? value.asInt64() : fallback;
}

float realOr(const Json& value, float fallback) {
    return value.isDouble() ? value.asFloat() : fallback;
}

DateTime dateOr(const Json& value, const DateTime& fallback) {
    return value.isString() ? DateTime(value.asString()) : fallback;
}

std::int64_t videoTimeToSave(std::int64_t watched) {
    return std::min(watched, DateTime().getTotalSeconds());
}

std::int64_t videoTimeToLoad(std::int64_t saved, int coolTimeSeconds) {
    const std::int64_t now = DateTime().getTotalSeconds();
    // Both ends count. With now at 1,000,000 and a wait of 300, times from 999,700 to 1,000,000
    // are kept; 999,699 and 1,000,001 are replaced.
    const bool isCoolingDown = now - coolTimeSeconds <= saved && saved <= now;
    return isCoolingDown ? saved : kLongAgoUnixSeconds;
}

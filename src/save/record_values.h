#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/json.h"

// How the records read and write their values. `Json` converts between number types; a save's members do not.

using JsonRefs = std::vector<std::reference_wrapper<const Json>>;

/// The elements that are objects; none when `array` is no array.
JsonRefs objectsOf(const Json& array);

/// The elements that hold a text under `key`.
JsonRefs objectsWithText(const Json& array, const char* key);

/// The value if it is of exactly that type, else the fallback.
int intOr(const Json& value, int fallback);
std::int64_t int64Or(const Json& value, std::int64_t fallback);
float realOr(const Json& value, float fallback);
vell_util::DateTime dateOr(const Json& value, const vell_util::DateTime& fallback);

/// When a reward video was last watched, in Unix seconds. A clock that was turned back must not lock the video away,
/// so a time in the future is saved as now, and is loaded, like one whose wait is over, as a time long past.
std::int64_t videoTimeToSave(std::int64_t watched);
std::int64_t videoTimeToLoad(std::int64_t saved, int coolTimeSeconds);

#pragma once

#include <functional>
#include <string>

#include "core/date_time.h"

/// What the core utilities need from the layers built on them. The application connects these at start-up.
struct CoreHooks {
    /// The game's present moment, which the network manager keeps.
    std::function<vell_util::DateTime()> serverTime = vell_util::DateTime::localNow;
    /// The text table's entry for a key.
    std::function<std::string(const std::string& key)> text = [](const std::string&) { return std::string(); };
};

CoreHooks& coreHooks();

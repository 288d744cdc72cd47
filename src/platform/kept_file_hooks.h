#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"

/// How the files that the game keeps beside the save records, such as the install key and the record of achievements,
/// reach whoever keeps the saves. Each path is absolute. Unconnected, nothing hears of them.
struct KeptFileHooks : Singleton<KeptFileHooks> {
    /// Writes again what the run holds of such a file, and answers whether that worked.
    using WriteAgain = std::function<bool()>;

    /// Told of each write of a file whose loss the player must hear of: whether the write worked, the system's reason
    /// when it did not, and a call that writes the run's content once more and reports again.
    std::function<void(const std::string& path, bool written, const std::string& reason, WriteAgain writeAgain)>
        reportWrite;

    /// Told of a file that the run holds without a write to report, just after the run has read it whole or written it
    /// without telling anyone. Should another file take its name during the run, or none, the call writes it again.
    std::function<void(const std::string& path, WriteAgain writeAgain)> remember;
};

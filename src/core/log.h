#pragma once

#include <string>

namespace vell_util {

/// Writes the text, as it is, as one entry of the log. Any thread may call it. Never hand it a key.
void printAndroidLog(const std::string& text);

}  // namespace vell_util

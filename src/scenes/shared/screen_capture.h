#pragma once

#include <functional>
#include <string>

/// Writes the next frame into a file of the writable directory, without the tap's ripple or anything else that floats
/// above the scenes. `done` is told whether that worked.
void captureScreen(const std::string& fileName, std::function<void(bool succeeded)> done);

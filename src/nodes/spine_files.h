#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/skeleton_data.h"

// The files of the skeleton folder, enciphered or plain. What is absent or damaged is reported as missing and is null.

std::shared_ptr<engine::Atlas> loadSpineAtlas(const std::string& path);
std::shared_ptr<const engine::SkeletonData> loadSpineSkeleton(const std::string& path, const engine::Atlas& atlas,
                                                              float scale);

#pragma once

#include <string>

/// Plays the one video that advances the active quest, and logs the view under that name.
void playQuestProgressVideo(const std::string& adName);

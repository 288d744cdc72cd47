#pragma once

#include <string>

// What lies behind the title and the field: a landscape and a tune, each drawn by lot.

/// From 1 to 8.
int getRandomBackgroundIndex();

/// The picture of that number, without its extension.
std::string getBackgroundPicture(int index);

/// Stops the music and loops one of the seven tracks.
void playRandomBgm();

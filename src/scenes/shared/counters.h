#pragma once

#include <string>

#include "ui/ui_ref.h"

// The counters at the top of the yard, the hotel and the stroll.

/// "3/5".
std::string occupancyText(int count, int capacity);
/// That text, in green while there is room and in red once there is none.
void drawOccupancy(UiRef label, int count, double capacity);
void drawBalance(UiRef label, const std::string& moneyId);

#pragma once

/// Fills in every hook by which a lower layer calls a higher one. It is the first step of the game's start.
void connectLayers();

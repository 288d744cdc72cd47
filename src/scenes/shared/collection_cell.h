#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/ui_scene.h"

// The grid of the yard's album and of the unique dogs' book.

/// Lays out so many cells in the scene's "name_collection_scrollview", and answers them in reading order.
std::vector<UiRef> makeCollectionCells(VLUiScene& scene, int count);

/// A question mark, which takes no taps.
void drawEmptyCell(UiRef cell);

void drawCollectedCell(UiRef cell, const std::string& name, const std::string& picture, std::function<void()> openCard);

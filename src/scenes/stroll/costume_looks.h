/*
 * Builds text keys, labels and picture paths from a set's number or a dog's level; set 3, for
 * example, has the key "CostumeSetName03".
 */
#pragma once

#include <string>

#include "data/kinds.h"
#include "data/text_loader.h"

// How costumes and their pieces are named and pictured.

inline std::string costumeSetName(CostumeType set) {
    return textOf("CostumeSetName0" + std::to_string(static_cast<int>(set)));
}

inline std::string costumePieceName(int dogLevel) {
    return std::to_string(dogLevel) + textOf("CostumePiece");
}

inline std::string costumePieceIcon(CostumeType set) {
    return "walk/ui_walk_icon_costume_0" + std::to_string(static_cast<int>(set));
}

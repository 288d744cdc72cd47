/*
 * Maps keycodes to the links of community boards. The constructor loads the file, the parse step
 * fills the map, and the one lookup reads from it.
 */
#include "data/dog_board_link_loader.h"

#include "data/table.h"

DogBoardLinkLoader::DogBoardLinkLoader() {
    loadDogBoardLinkData();
}

void DogBoardLinkLoader::loadDogBoardLinkData() {
    parseDogBoardLinkData(table::File("_dogboard_link.json").rows());
}

void DogBoardLinkLoader::parseDogBoardLinkData(const Json& rows) {
    table::parse(rows, links_);
}

std::shared_ptr<DogBoardLinkBundle> DogBoardLinkLoader::getDogBoardLinkBundle(const std::string& keycode) const {
    return table::find(links_, keycode);
}

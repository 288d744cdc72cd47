/*
 * Holds the lines dogs say on a stroll, loaded at construction, and draws one at random on
 * request.
 */
#include "data/dog_chat_loader.h"

#include "data/table.h"

DogChatLoader::DogChatLoader() {
    loadDogData();
}

void DogChatLoader::loadDogData() {
    parseDogData(table::File("_dogchat.json").rows());
}

void DogChatLoader::parseDogData(const Json& rows) {
    table::parse(rows, lines_);
}

std::string DogChatLoader::getRandomChat() const {
    // The draw gives null for an empty table, which becomes an empty text here.
    const auto line = table::draw(lines_);
    return line ? line->getText() : std::string();
}

#include "data/star_loader.h"

#include "data/table.h"

StarLoader::StarLoader() {
    loadDogData();
}

void StarLoader::loadDogData() {
    parseDogData(table::File("_star_text.json").rows());
}

void StarLoader::parseDogData(const Json& rows) {
    table::parse(rows, stars_);
}

std::shared_ptr<StarBundle> StarLoader::getStarBundle(const std::string& keycode) const {
    return table::find(stars_, keycode);
}

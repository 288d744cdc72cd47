/*
 * Holds the bounds of what digging yields, one row per dog level, filled at construction and
 * searched by keycode or by level.
 */
#include "data/dig_loader.h"

#include "data/table.h"

DigLoader::DigLoader() {
    loadDogData();
}

void DigLoader::loadDogData() {
    parseDogData(table::File("_digging.json").rows());
}

void DigLoader::parseDogData(const Json& rows) {
    table::parse(rows, digs_);
}

std::shared_ptr<DigBundle> DigLoader::getDigBundle(const std::string& keycode) const {
    return table::find(digs_, keycode);
}

// The map is keyed by keycode, so a level has to be matched against the rows' own field.
std::shared_ptr<DigBundle> DigLoader::getDigBundle(int level) const {
    return table::findBy(digs_, &DigBundle::getLevel, level);
}

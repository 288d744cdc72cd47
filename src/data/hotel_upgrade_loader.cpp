/*
 * Holds the levels of the hotel, loaded at construction. Besides finding a row by keycode or
 * level, it gives the top row and the row that follows a given one, which is what an upgrade
 * needs.
 */
#include "data/hotel_upgrade_loader.h"

#include "data/table.h"

HotelUpgradeLoader::HotelUpgradeLoader() {
    loadHotelUpgradeData();
}

void HotelUpgradeLoader::loadHotelUpgradeData() {
    parseHotelUpgradeData(table::File("_hotel_upgrade.json").rows());
}

void HotelUpgradeLoader::parseHotelUpgradeData(const Json& rows) {
    table::parse(rows, levels_);
}

std::shared_ptr<HotelUpgradeBundle> HotelUpgradeLoader::getHotelUpgradeBundle(const std::string& keycode) const {
    return table::find(levels_, keycode);
}

std::shared_ptr<HotelUpgradeBundle> HotelUpgradeLoader::getHotelUpgradeBundle(int level) const {
    return table::findBy(levels_, &HotelUpgradeBundle::getUpgradeLevel, level);
}

// Goes by the level number, because the last keycode in byte order need not be the highest level:
// "10" sorts before "9".
std::shared_ptr<HotelUpgradeBundle> HotelUpgradeLoader::getLastHotelUpgradeBundle() const {
    return table::findHighest(levels_, &HotelUpgradeBundle::getUpgradeLevel);
}

std::shared_ptr<HotelUpgradeBundle> HotelUpgradeLoader::getNextHotelUpgradeBundle(const std::string& keycode) const {
    return table::findNext(levels_, &HotelUpgradeBundle::getUpgradeLevel, keycode);
}

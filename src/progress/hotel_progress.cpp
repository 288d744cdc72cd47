/*
 * Moves the hotel's capacity through the upgrade table, one row at a time.
 */
#include "progress/hotel_progress.h"

#include "data/hotel_upgrade_loader.h"

namespace {

constexpr int kFirstCapacity = 5;

// The next row is found by the current row's keycode, so a level without a row also ends in null.
std::shared_ptr<HotelUpgradeBundle> extensionAfter(int level) {
    const auto* table = HotelUpgradeLoader::getInstance();
    const auto current = table->getHotelUpgradeBundle(level);
    return current ? table->getNextHotelUpgradeBundle(current->getKeycode()) : nullptr;
}

}  // namespace

void HotelProgress::initalize() {
    setMaxHotelDog(kFirstCapacity);
    setMaxHotelDogLevel(0);
    setSelectMenuDog("dog01");
}

bool HotelProgress::checkUpgrade() const {
    return extensionAfter(getMaxHotelDogLevel()) != nullptr;
}

bool HotelProgress::upgradeMaxHotelDog() {
    const auto next = extensionAfter(getMaxHotelDogLevel());
    if (!next) return false;
    // The table's value replaces the capacity; it is not added to it.
    setMaxHotelDog(next->getUpgradeValue());
    setMaxHotelDogLevel(next->getUpgradeLevel());
    return true;
}

#pragma once

#include <string>

#include "core/property.h"
#include "core/singleton.h"

/// How far the hotel has been extended. Callers pay and save.
class HotelProgress : public Singleton<HotelProgress> {
public:
    HotelProgress() { initalize(); }
    void initalize();

    PROPERTY(int, MaxHotelDog);            ///< The capacity.
    PROPERTY(int, MaxHotelDogLevel);       ///< Its level in the hotel upgrade table.
    PROPERTY(std::string, SelectMenuDog);  ///< The kind chosen in the hotel's menu.

    /// Whether the table has a further extension.
    bool checkUpgrade() const;

    /// Moves on to that extension; false, with no change, when there is none.
    bool upgradeMaxHotelDog();
};

#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define HOTEL_UPGRADE_FIELDS(FIELD, MEMBER)                           \
    FIELD(std::string, Keycode, "keycode")                            \
    FIELD(int, UpgradeLevel, "item_level")                            \
    FIELD(int, UpgradeValue, "state") /* dogs that the hotel holds */ \
    FIELD(std::string, CostType, "require_asset_type")                \
    FIELD(int, CostValue, "require_asset_count")

/// One level of the hotel, with the price of reaching it.
class HotelUpgradeBundle : public Bundle {
    RECORD_FIELDS(HOTEL_UPGRADE_FIELDS)
};

/// The hotel's levels. A lookup that misses answers null.
class HotelUpgradeLoader : public Singleton<HotelUpgradeLoader> {
public:
    HotelUpgradeLoader();

    void loadHotelUpgradeData();
    void parseHotelUpgradeData(const Json& rows);

    const RowsByKeycode<HotelUpgradeBundle>& getHotelUpgradeBundles() const { return levels_; }
    std::shared_ptr<HotelUpgradeBundle> getHotelUpgradeBundle(const std::string& keycode) const;
    std::shared_ptr<HotelUpgradeBundle> getHotelUpgradeBundle(int level) const;
    /// The row of the highest level.
    std::shared_ptr<HotelUpgradeBundle> getLastHotelUpgradeBundle() const;
    /// The row one level above; the row of level 1 for an unknown keycode.
    std::shared_ptr<HotelUpgradeBundle> getNextHotelUpgradeBundle(const std::string& keycode) const;

private:
    RowsByKeycode<HotelUpgradeBundle> levels_;
};

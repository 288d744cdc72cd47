#pragma once

#include "core/singleton.h"
#include "data/bundle.h"
#include "data/level_index.h"

#define UPGRADE_INFO_FIELDS(FIELD, MEMBER)                              \
    FIELD(std::string, Keycode, "keycode")                              \
    FIELD(std::string, Name, "name")                                    \
    FIELD(std::string, Icon, "icon")                                    \
    FIELD(std::string, Text, "text", TextForm::WithLineBreaks)          \
    FIELD(std::string, CostType, "cost_type") /* money id, or "none" */ \
    MEMBER(Kind, Type, "type")

/// An upgrade as its menu shows it.
template <class Kind>
class UpgradeInfoRecord : public Bundle {
    RECORD_FIELDS(UPGRADE_INFO_FIELDS)
};

#define UPGRADE_DATA_FIELDS(FIELD, MEMBER) \
    FIELD(std::string, Keycode, "keycode") \
    FIELD(int, Level, "item_level")        \
    FIELD(double, Value, "state")          \
    FIELD(long long, Cost, "cost")         \
    MEMBER(Kind, Type, "type")

/// One level of an upgrade, with the price of reaching it. Levels start at 0.
template <class Kind>
class UpgradeDataRecord : public Bundle {
    RECORD_FIELDS(UPGRADE_DATA_FIELDS)
};

/// A list of upgrades and the table of their levels, linked by `Kind`. A lookup that misses answers null.
template <class Kind>
class UpgradeTables {
public:
    using Info = UpgradeInfoRecord<Kind>;
    using Data = UpgradeDataRecord<Kind>;

    void loadUpgradeInfoData();
    void parseUpgradeInfoData(const Json& rows);
    void loadUpgradeData();
    void parseUpgradeData(const Json& rows);

    const RowsByKeycode<Info>& getUpgradeInfoBundles() const { return upgrades_; }
    const RowsByKeycode<Data>& getUpgradeDataBundles() const { return levels_; }
    const Info* getUpgradeInfoBundle(const std::string& keycode) const;
    const Data* getUpgradeDataBundle(const std::string& keycode) const;
    const Data* getUpgradeDataBundle(Kind type, int level) const;
    const Data* getNextUpgradeDataBundle(Kind type, int level) const;
    /// The effect at that level; 0 when there is no such level.
    double getValue(Kind type, int level) const;
    /// The effect at the player's current level (see `PlayerLevels`).
    double getValue(Kind type) const;
    static std::optional<Kind> getTypeToString(std::string_view name);

protected:
    UpgradeTables(const char* infoTable, const char* dataTable);

private:
    const char* infoTable_;
    const char* dataTable_;
    RowsByKeycode<Info> upgrades_;
    RowsByKeycode<Data> levels_;
    LevelIndex<Data> index_;
};

using UpgradeInfoBundle = UpgradeInfoRecord<UpgradeType>;
using UpgradeDataBundle = UpgradeDataRecord<UpgradeType>;
using StrollUpgradeInfoBundle = UpgradeInfoRecord<StrollUpgradeType>;
using StrollUpgradeDataBundle = UpgradeDataRecord<StrollUpgradeType>;

/// The upgrades of the play field.
class UpgradeLoader : public Singleton<UpgradeLoader>, public UpgradeTables<UpgradeType> {
public:
    UpgradeLoader();
};

/// The upgrades of the stroll.
class StrollUpgradeLoader : public Singleton<StrollUpgradeLoader>, public UpgradeTables<StrollUpgradeType> {
public:
    StrollUpgradeLoader();
};

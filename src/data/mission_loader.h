#pragma once

#include "core/singleton.h"
#include "data/bundle.h"
#include "data/level_index.h"

#define MISSION_INFO_FIELDS(FIELD, MEMBER)                     \
    FIELD(std::string, Keycode, "keycode")                     \
    FIELD(std::string, Icon, "icon")                           \
    FIELD(std::string, Text, "text", TextForm::WithLineBreaks) \
    FIELD(std::string, Reward, "reward_item") /* money id */   \
    FIELD(long long, Value, "reward_item_amount")              \
    MEMBER(MissionType, Type, "type")

/// A series of missions, and what each of its levels pays.
class MissionInfoBundle : public Bundle {
    RECORD_FIELDS(MISSION_INFO_FIELDS)
};

#define MISSION_DATA_FIELDS(FIELD, MEMBER)             \
    FIELD(std::string, Keycode, "keycode")             \
    FIELD(int, Level, "level")                         \
    FIELD(long long, MaxValue, "value") /* the goal */ \
    MEMBER(MissionType, Type, "type")

/// One level of a series of missions. Levels start at 1.
class MissionDataBundle : public Bundle {
    RECORD_FIELDS(MISSION_DATA_FIELDS)
};

/// The missions and their levels. A lookup that misses answers null.
class MissionLoader : public Singleton<MissionLoader> {
public:
    MissionLoader();

    void loadMissionInfoData();
    void parseMissionInfoData(const Json& rows);
    void loadMissionData();
    void parseMissionData(const Json& rows);

    const RowsByKeycode<MissionInfoBundle>& getMissionInfoBundles() const { return missions_; }
    const RowsByKeycode<MissionDataBundle>& getMissionDataBundles() const { return levels_; }
    const MissionInfoBundle* getMissionInfoBundle(const std::string& keycode) const;
    const MissionDataBundle* getMissionDataBundle(const std::string& keycode) const;
    const MissionDataBundle* getMissionDataBundle(MissionType type, int level) const;
    const MissionDataBundle* getNextMissionDataBundle(MissionType type, int level) const;
    /// The goal of that level; 0 when there is no such level.
    double getMaxValue(MissionType type, int level) const;
    /// The goal of the player's current level (see `PlayerLevels`).
    double getMaxValue(MissionType type) const;
    static std::optional<MissionType> getTypeToString(std::string_view name);

private:
    RowsByKeycode<MissionInfoBundle> missions_;
    RowsByKeycode<MissionDataBundle> levels_;
    LevelIndex<MissionDataBundle> index_;
};

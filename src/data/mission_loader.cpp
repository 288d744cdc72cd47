#include "data/mission_loader.h"

#include <limits>

#include "data/player_levels.h"
#include "data/table.h"

MissionLoader::MissionLoader() {
    loadMissionInfoData();
    loadMissionData();
}

void MissionLoader::loadMissionInfoData() {
    parseMissionInfoData(table::File("_mission_info.json").rows());
}

void MissionLoader::parseMissionInfoData(const Json& rows) {
    table::parse(rows, missions_);
}

void MissionLoader::loadMissionData() {
    parseMissionData(table::File("_mission_data.json").rows());
}

void MissionLoader::parseMissionData(const Json& rows) {
    table::parse(rows, levels_);
    index_.rebuild(levels_);
}

const MissionInfoBundle* MissionLoader::getMissionInfoBundle(const std::string& keycode) const {
    return table::find(missions_, keycode).get();
}

const MissionDataBundle* MissionLoader::getMissionDataBundle(const std::string& keycode) const {
    return table::find(levels_, keycode).get();
}

const MissionDataBundle* MissionLoader::getMissionDataBundle(MissionType type, int level) const {
    return index_.find(type, level);
}

const MissionDataBundle* MissionLoader::getNextMissionDataBundle(MissionType type, int level) const {
    return level < std::numeric_limits<int>::max() ? index_.find(type, level + 1) : nullptr;
}

double MissionLoader::getMaxValue(MissionType type, int level) const {
    const MissionDataBundle* row = index_.find(type, level);
    return row ? static_cast<double>(row->getMaxValue()) : 0.0;
}

double MissionLoader::getMaxValue(MissionType type) const {
    return getMaxValue(type, PlayerLevels::getInstance()->mission(type));
}

std::optional<MissionType> MissionLoader::getTypeToString(std::string_view name) {
    return kindNamed<MissionType>(name);
}

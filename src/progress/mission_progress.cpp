/*
 * Keeps one record per mission type, built from the mission table, and guards each access by type
 * through `getData`.
 */
#include "progress/mission_progress.h"

#include "data/mission_loader.h"

void MissionProgress::initalize() {
    list_.clear();
    for (const auto& [keycode, info] : MissionLoader::getInstance()->getMissionInfoBundles()) {
        // These are new records: a pointer obtained from `getData` before a reset no longer
        // reaches the list.
        list_[info->Type] = std::make_shared<MissionData>(MissionData{.type = info->Type});
    }
}

std::shared_ptr<MissionData> MissionProgress::getData(MissionType type) const {
    return list_.contains(type) ? list_.at(type) : nullptr;
}

int MissionProgress::getLevel(MissionType type) const {
    const auto mission = getData(type);
    return mission ? mission->level : 0;
}

std::int64_t MissionProgress::getValue(MissionType type) const {
    const auto mission = getData(type);
    return mission ? mission->gauge.wholeValue() : 0;
}

void MissionProgress::setMission(MissionType type, int level, std::int64_t value) {
    if (const auto mission = getData(type)) {
        mission->level = level;
        // The gauge's maximum is left as it was.
        mission->gauge.value = static_cast<double>(value);
    }
}

void MissionProgress::addMissionValue(MissionType type, std::int64_t amount) {
    // The value is not capped at the maximum, so a count can run past the target.
    if (const auto mission = getData(type)) mission->gauge.value += static_cast<double>(amount);
}

int MissionProgress::getTotalCompleteMission() const {
    int total = 0;
    // Levels start at 1, so ten untouched missions already total 10.
    for (const auto& [type, mission] : list_) total = saturatedSum(total, mission->level);
    return total;
}

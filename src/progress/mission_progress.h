#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "core/singleton.h"
#include "data/kinds.h"
#include "progress/progress_gauge.h"

struct MissionData {
    MissionType type{};
    int level = 1;
    ProgressGauge gauge;  ///< Its maximum is 0 until the mission list sets the level's target.
};

/// Counts toward each mission's current level; the play scene pays a level out, and saves.
/// A type that the table lacks reads as 0 and changes nothing.
class MissionProgress : public Singleton<MissionProgress> {
public:
    using List = std::map<MissionType, std::shared_ptr<MissionData>>;

    MissionProgress() { initalize(); }

    /// Every mission of the table at level 1, with nothing counted.
    void initalize();
    void clearList() { list_.clear(); }
    const List& getList() const { return list_; }

    /// The live record, which the caller may change; empty for an unknown type.
    std::shared_ptr<MissionData> getData(MissionType type) const;

    int getLevel(MissionType type) const;
    std::int64_t getValue(MissionType type) const;
    void setMission(MissionType type, int level, std::int64_t value);
    void addMissionValue(MissionType type, std::int64_t amount);

    /// The sum of all levels.
    int getTotalCompleteMission() const;

private:
    List list_;
};

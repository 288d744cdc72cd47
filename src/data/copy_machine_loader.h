#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define COPY_MACHINE_FIELDS(FIELD, MEMBER)                                                          \
    FIELD(std::string, Keycode, "keycode") /* the dog's own */                                      \
    FIELD(int, CopyTime, "copy_time")      /* seconds */                                            \
    FIELD(int, SuccessRate, "success_rate")                                                         \
    FIELD(int, FailRate, "fail_rate")                            /* chance of the lesser failure */ \
    MEMBER(std::vector<std::string>, Description, "description") /* lines said meanwhile */

/// How one kind of dog is copied. Chances are in ten-thousandths; what they leave over is the worse failure.
class CopyMachineBundle : public Bundle {
    RECORD_FIELDS(COPY_MACHINE_FIELDS)
};

#define COPY_MACHINE_UPGRADE_FIELDS(FIELD, MEMBER)                            \
    FIELD(std::string, Keycode, "keycode")                                    \
    FIELD(std::string, NextLevel, "next_level") /* empty at the last level */ \
    FIELD(std::string, SkillTitle, "skill_title")                             \
    FIELD(std::string, SkillText, "skill_text")                               \
    FIELD(int, SkillValue, "skill_value") /* ten-thousandths */               \
    FIELD(std::string, RequireAssetType, "require_asset_type")                \
    FIELD(int, RequireAssetCount, "require_asset_count")                      \
    FIELD(std::string, Icon, "icon")

/// One level of one of the machine's skills, with the price of leaving it for the next.
class CopyMachineUpgradeBundle : public Bundle {
    RECORD_FIELDS(COPY_MACHINE_UPGRADE_FIELDS)
};

/// The copy machine's two tables. A lookup that misses answers null.
class CopyMachineLoader : public Singleton<CopyMachineLoader> {
public:
    CopyMachineLoader();

    void loadCopyMachines();
    void parseCopyMachine(const Json& rows);
    void loadCopyMachineUpgrades();
    void parseCopyMachineUpgrade(const Json& rows);

    const CopyMachineBundle* getCopyMachine(const std::string& keycode) const;
    const CopyMachineUpgradeBundle* getCopyMachineUpgrade(const std::string& keycode) const;

private:
    RowsByKeycode<CopyMachineBundle> copies_;
    RowsByKeycode<CopyMachineUpgradeBundle> upgrades_;
};

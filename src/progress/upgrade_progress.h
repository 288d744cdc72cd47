#pragma once

#include <map>

#include "core/singleton.h"
#include "data/kinds.h"
#include "model/saturate.h"

/// The two video items that open each upgrade list are ready when their counter has reached this.
inline constexpr float kAdItemCoolTimeSeconds = 300;

/// The level bought, and a counter of seconds, for each upgrade of one list. Callers pay and save.
/// A type that the table lacks reads as 0 and changes nothing.
template <typename UpgradeKind>
class UpgradeLevels {
public:
    using Type = UpgradeKind;

    struct Data {
        Type type{};
        int level = 0;
        float counter = 0;
    };

    static constexpr Type kAdItems[] = {Type{0}, Type{1}};

    const std::map<Type, Data>& getList() const { return list_; }
    void clearList() { list_.clear(); }

    int getLevel(Type type) const { return list_.contains(type) ? list_.at(type).level : 0; }
    void runUpgrade(Type type) { setCurrent(type, saturatedSum(getLevel(type), 1)); }

    void setCurrent(Type type, int level) {
        if (list_.contains(type)) list_[type].level = level;
    }

    float getDt(Type type) const { return list_.contains(type) ? list_.at(type).counter : 0; }

    void resetDt(Type type) {
        if (list_.contains(type)) list_[type].counter = 0;
    }

    void addDt(Type type, float seconds) {
        if (list_.contains(type)) list_[type].counter += seconds;
    }

protected:
    void rebuildFrom(const auto& infoBundles) {
        list_.clear();
        for (const auto& [keycode, info] : infoBundles) list_[info->Type] = {.type = info->Type};
    }

private:
    std::map<Type, Data> list_;
};

/// The play field's upgrades.
class UpgradeProgress : public Singleton<UpgradeProgress>, public UpgradeLevels<UpgradeType> {
public:
    UpgradeProgress() { initalize(); }

    /// Every upgrade of the table at level 0.
    void initalize();
};

/// The stroll's upgrades.
class StrollUpgradeProgress : public Singleton<StrollUpgradeProgress>, public UpgradeLevels<StrollUpgradeType> {
public:
    StrollUpgradeProgress() { initalize(); }

    /// Every upgrade of the table at level 0.
    void initalize();
};

using UpgradeData = UpgradeProgress::Data;
using StrollUpgradeData = StrollUpgradeProgress::Data;

#include "data/kinds.h"

#include <algorithm>
#include <span>
#include <string>

namespace {

// Each list is in the order of its enumeration.
constexpr std::string_view kUpgradeNames[] = {"aditem1",  "aditem2",     "maxdog",    "gaintime", "maxfood",
                                              "foodtime", "foodupgrade", "giftsled",  "fever",    "crossgod",
                                              "relax",    "autofood",    "autofever", "stopdog",  "stopfusion"};
constexpr std::string_view kStrollUpgradeNames[] = {"aditem3",    "aditem4",    "walk_maxdog", "walk_speed",
                                                    "maxsole",    "navigation", "walk_relax",  "treasureage",
                                                    "electrodog", "pipefiredog"};
constexpr std::string_view kMissionNames[] = {"newdog", "eatfood", "gainbone", "crossdog",
                                              "fever",  "relax",   "giftsled", "digging"};
constexpr std::string_view kCostumeNames[] = {"plain", "school", "summer", "ghost", "fairytale"};

template <class Kind>
std::optional<Kind> findName(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        return std::nullopt;
    }
    return static_cast<Kind>(found - names.begin());
}

}  // namespace

template <>
std::optional<UpgradeType> kindNamed(std::string_view name) {
    return findName<UpgradeType>(kUpgradeNames, name);
}

template <>
std::optional<StrollUpgradeType> kindNamed(std::string_view name) {
    return findName<StrollUpgradeType>(kStrollUpgradeNames, name);
}

template <>
std::optional<MissionType> kindNamed(std::string_view name) {
    return findName<MissionType>(kMissionNames, name);
}

template <>
std::optional<QuestType> kindNamed(std::string_view name) {
    for (int number = 1; number <= static_cast<int>(QuestType::takeShareBonus); ++number) {
        if (name == "quest_type" + std::to_string(number)) {
            return static_cast<QuestType>(number);
        }
    }
    return std::nullopt;
}

template <>
std::optional<CostumeType> kindNamed(std::string_view name) {
    return findName<CostumeType>(kCostumeNames, name).value_or(CostumeType::plain);
}

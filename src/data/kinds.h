#pragma once

#include <optional>
#include <string_view>

// Save files store these kinds by number, so no value may ever change.

/// An upgrade of the play field, spelled as the tables spell it.
enum class UpgradeType {
    aditem1 = 0,
    aditem2 = 1,
    maxdog = 2,
    gaintime = 3,
    maxfood = 4,
    foodtime = 5,
    foodupgrade = 6,
    giftsled = 7,
    fever = 8,
    crossgod = 9,
    relax = 10,
    autofood = 11,
    autofever = 12,
    stopdog = 13,
    stopfusion = 14,
};

/// An upgrade of the stroll, spelled as the tables spell it.
enum class StrollUpgradeType {
    aditem3 = 0,
    aditem4 = 1,
    walk_maxdog = 2,
    walk_speed = 3,
    maxsole = 4,
    navigation = 5,
    walk_relax = 6,
    treasureage = 7,
    electrodog = 8,
    pipefiredog = 9,
};

/// A series of missions, spelled as the tables spell it.
enum class MissionType {
    newdog = 0,
    eatfood = 1,
    gainbone = 2,
    crossdog = 3,
    fever = 4,
    relax = 5,
    giftsled = 6,
    digging = 7,
};

/// The event that advances a quest. The quest table writes kind n as "quest_type" followed by n.
enum class QuestType {
    none = 0,  ///< No quest is current; no row has this kind.
    earnBones = 1,
    earnPoop = 2,
    earnFootPrints = 3,
    earnTins = 4,
    dig = 5,
    merge = 6,
    howl = 7,
    spendBones = 8,
    spendPoop = 9,
    spendFootPrints = 10,
    spendTins = 11,
    openGift = 12,
    copyDog = 13,
    watchRandomAd = 14,
    mergeToLevel = 15,  ///< Counts merges that give a dog of the quest's own level.
    stroll = 16,
    openStrollBox = 17,
    shareCartoon = 18,
    share = 19,
    savePhoto = 20,
    takeShareBonus = 21,
};

/// A set of costumes. Every dog starts in its `plain` coat.
enum class CostumeType { plain = 0, school = 1, summer = 2, ghost = 3, fairytale = 4 };

/// The kind that the tables write as `name`; nothing for any other text.
template <class Kind>
std::optional<Kind> kindNamed(std::string_view name);

template <>
std::optional<UpgradeType> kindNamed(std::string_view name);
template <>
std::optional<StrollUpgradeType> kindNamed(std::string_view name);
template <>
std::optional<MissionType> kindNamed(std::string_view name);
template <>
std::optional<QuestType> kindNamed(std::string_view name);
/// Always answers: a name that is no set's means the plain coat.
template <>
std::optional<CostumeType> kindNamed(std::string_view name);

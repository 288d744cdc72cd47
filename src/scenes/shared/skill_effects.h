#pragma once

#include <cstdint>

#include "model/money_ids.h"
#include "progress/dog_passive_skill.h"

// What the passive skill of the equipped unique dog does to a number. Without that skill, nothing changes.

/// The skill's value, or 0.
std::int64_t equippedSkill(DogPassiveSkill skill);

/// The skill's share of an amount, cut to a whole number. The product is single precision: 10% of 1000 is 99.
std::int64_t skillShareOf(std::int64_t amount, DogPassiveSkill skill);

/// What a dog earns: its kind's income plus the one skill's value, and then the other skill's share of that on top.
std::int64_t boostedIncome(std::int64_t income, DogPassiveSkill bonus, DogPassiveSkill rate);

/// The price less the skill's share of it. Whatever shows a price and whatever charges it both ask here.
std::int64_t discountedPrice(std::int64_t price, DogPassiveSkill skill);

/// The time less the skill's share of it.
float shortenedSeconds(float seconds, DogPassiveSkill skill);

/// A unique dog's chance to find money in a merge: up to its skill's value, `wins` times in `rolls`.
struct FusionFind {
    DogPassiveSkill skill;
    const char* moneyId;
    int wins;
    int rolls;
};

/// The finds, in the order in which a merge draws them.
inline constexpr FusionFind kFusionFinds[] = {
    {DogPassiveSkill::FusionBones, money::kBones, 1, 100},
    {DogPassiveSkill::FusionPoop, money::kPoop, 10, 10000},
    {DogPassiveSkill::FusionFootPrints, money::kFootPrints, 1, 100},
    {DogPassiveSkill::FusionTins, money::kTins, 1, 100},
};

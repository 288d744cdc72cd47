#pragma once

/// The bonuses that an equipped unique dog can give; number n is the skill row "unique_dog_passive_type<n>".
/// A value is a rate in ten-thousandths unless noted.
enum class DogPassiveSkill {
    BoneDropRate = 1,
    StrollCoolTime = 2,
    DigPoop = 3,  ///< An amount.
    DigInterval = 4,
    FastFoodRunner = 5,  ///< Any value but 0.
    LevelSkipChance = 6,
    FootPrintDiscount = 7,  ///< On stroll upgrades.
    DigAdReward = 8,
    GiftInterval = 9,
    AutoFusionInterval = 10,  ///< Seconds.
    FoodStock = 11,           ///< An amount.
    DigBones = 12,
    CopySuccessRate = 13,
    StrollTime = 14,  ///< Seconds.
    CopyTime = 15,
    FindFootPrints = 16,  ///< An amount.
    StrollSpeed = 17,
    FootPrintBonus = 18,      ///< An amount.
    FindBones = 19,           ///< An amount.
    FusionBones = 20,         ///< An amount.
    StrollPoopDiscount = 21,  ///< On stroll upgrades.
    StrollBoxes = 22,         ///< An amount.
    BoneDiscount = 23,        ///< On field upgrades.
    FusionFootPrints = 24,    ///< An amount.
    AutoFoodInterval = 25,    ///< Seconds.
    FusionHowlingChance = 26,
    HowlingInterval = 27,
    FusionPoop = 28,  ///< An amount.
    FootPrintRate = 29,
    PoopDiscount = 30,   ///< On field upgrades.
    BoneDropBonus = 31,  ///< An amount.
    HowlingPoop = 32,    ///< An amount.
    FusionTins = 33,     ///< An amount.
    TwinChance = 34,
    FindTins = 35,  ///< An amount.
};

/// Turns a skill's value into a fraction. Prices and timers depend on this being a single-precision product.
inline constexpr float kSkillRateUnit = 0.0001f;

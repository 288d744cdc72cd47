/*
 * Turns the equipped skill's value into a bonus, a discount or a shorter time. Amounts pass
 * through the saturating helpers, so a huge one stops at the type's limit instead of overflowing.
 */
#include "scenes/shared/skill_effects.h"

#include "model/saturate.h"
#include "progress/gaevolution_progress.h"

namespace {

float rateOf(DogPassiveSkill skill) {
    return static_cast<float>(equippedSkill(skill)) * kSkillRateUnit;
}

}  // namespace

std::int64_t equippedSkill(DogPassiveSkill skill) {
    return GaevolutionProgress::getInstance()->checkEquipDogSkill(skill);
}

std::int64_t skillShareOf(std::int64_t amount, DogPassiveSkill skill) {
    return saturatedCast<std::int64_t>(static_cast<float>(amount) * rateOf(skill));
}

std::int64_t boostedIncome(std::int64_t income, DogPassiveSkill bonus, DogPassiveSkill rate) {
    // The rate also counts on the bonus: an income of 100, a bonus of 20 and a rate of one half
    // give 120 + 60 = 180.
    const std::int64_t amount = saturatedSum(income, equippedSkill(bonus));
    return saturatedSum(amount, skillShareOf(amount, rate));
}

std::int64_t discountedPrice(std::int64_t price, DogPassiveSkill skill) {
    return saturatedDifference(price, skillShareOf(price, skill));
}

float shortenedSeconds(float seconds, DogPassiveSkill skill) {
    return seconds - rateOf(skill) * seconds;
}

#pragma once

#include <cstdint>
#include <string>

/// What a dig has turned up. The amounts follow the highest dog level collected.
struct DigFind {
    std::string digMoneyId;
    std::int64_t digValue = 0;    ///< As shown, before any skill.
    std::int64_t videoBound = 0;  ///< One end of the range that a video pays; the other is thrice the amount.

    /// Bones, poop or tins, each as likely as the others.
    static DigFind draw();
    /// Dogs go on merging during the dig, so the level may have risen since the draw.
    void renewVideoBound();

    /// The amount, with the unique dog's bonus on that money.
    std::int64_t takeAmount() const;
    /// A random, larger amount, with the unique dog's bonuses.
    std::int64_t drawVideoAmount() const;
};

/// Pays a dig and counts it for the quest, the missions, the achievements and the unique dogs. The caller saves.
void payDig(const std::string& moneyId, std::int64_t amount);

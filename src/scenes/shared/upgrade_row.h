#pragma once

#include <functional>

#include "data/upgrade_loader.h"
#include "ui/ui_ref.h"

/// The rows of an upgrade list, and the purchase behind them. `Kind` is `UpgradeType` or `StrollUpgradeType`.
template <class Kind>
class UpgradeRow {
public:
    using Info = UpgradeInfoRecord<Kind>;

    /// Fills the row. Its button gets the command only if it can be used now: not while `isLocked`, at the last
    /// level, without the money, or for a video row during its cool time or without a video.
    static void draw(UiRef row, const Info& upgrade, std::function<void()> command, bool isLocked = false);

    static bool isVideo(const Info& upgrade);
    static bool isCoolingDown(Kind videoType);
    /// The cool time is over and a video is ready.
    static bool canOfferVideo(Kind videoType);
    /// Writes the time that is left into a video row.
    static void showCoolTime(UiRef row, Kind videoType);
    static void hideCoolTime(UiRef row);

    /// Pays for the next level and grants it, with the log, the sound and a floating text on `effectParent`.
    /// False, with nothing changed, at the last level or without the money. The caller redraws and saves.
    static bool buy(const Info& upgrade, UiRef effectParent);
};

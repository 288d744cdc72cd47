/*
 * Draws and sells the rows of two upgrade lists with one set of templates, for which `List<Kind>`
 * supplies what differs. `draw` decides once whether the row can be used, and from that follow its
 * look, its texts and whether the button gets a command. The price on the row and the price that
 * `buy` charges both come from `priceOf`, so they follow the same discounts. Nothing is kept here:
 * levels and cool times live in the progress singletons, and money in `GameMoneyController`.
 */
#include "scenes/shared/upgrade_row.h"

#include <optional>

#include "data/text_loader.h"
#include "model/game_money.h"
#include "model/money_ids.h"
#include "platform/upltv_bridge.h"
#include "progress/log_progress.h"
#include "progress/upgrade_progress.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/skill_effects.h"
#include "ui/ui_helper.h"

namespace {

constexpr std::uint8_t kDisabledOpacity = 77;
// Stands in for the next value at the last level, where there is none.
constexpr double kNoNextValue = -1;

/// What sets the two lists apart. Each sells for poop and for one everyday money.
template <class Kind>
struct List;

template <>
struct List<UpgradeType> {
    using Loader = UpgradeLoader;
    using Progress = UpgradeProgress;
    // Compared with the record's cost type in `priceOf` and `dress`, so it picks both the discount
    // and the look.
    static constexpr auto kMoney = money::kBones;
    static constexpr char kMoneyButton[] = "name_button_bone";
    static constexpr auto kMoneyDiscount = DogPassiveSkill::BoneDiscount;
    static constexpr auto kPoopDiscount = DogPassiveSkill::PoopDiscount;
    static constexpr char kLogReason[] = "Upgrade";
};

template <>
struct List<StrollUpgradeType> {
    using Loader = StrollUpgradeLoader;
    using Progress = StrollUpgradeProgress;
    static constexpr auto kMoney = money::kFootPrints;
    static constexpr char kMoneyButton[] = "name_button_foot";
    static constexpr auto kMoneyDiscount = DogPassiveSkill::FootPrintDiscount;
    static constexpr auto kPoopDiscount = DogPassiveSkill::StrollPoopDiscount;
    static constexpr char kLogReason[] = "StrollUpgrade";
};

// The argument serves only to deduce `Kind`; its value is not read.
template <class Kind>
auto& progressOf(Kind) {
    return *List<Kind>::Progress::getInstance();
}

template <class Kind>
const UpgradeDataRecord<Kind>* nextLevelOf(Kind type) {
    return List<Kind>::Loader::getInstance()->getNextUpgradeDataBundle(type, progressOf(type).getLevel(type));
}

/// Nothing at the last level.
template <class Kind>
std::optional<std::int64_t> priceOf(const UpgradeInfoRecord<Kind>& upgrade) {
    const auto* next = nextLevelOf(upgrade.Type);
    if (!next) return std::nullopt;
    // The discount goes with the money: for a cost of 200 and a skill's share of 20, the price is
    // 180. A cost of another type is returned as it stands.
    if (upgrade.getCostType() == List<Kind>::kMoney)
        return discountedPrice(next->getCost(), List<Kind>::kMoneyDiscount);
    if (upgrade.getCostType() == money::kPoop) return discountedPrice(next->getCost(), List<Kind>::kPoopDiscount);
    return next->getCost();
}

// Also false at the last level, where there is no price, so a finished row is drawn as
// unavailable.
template <class Kind>
bool canAfford(const UpgradeInfoRecord<Kind>& upgrade) {
    const auto price = priceOf(upgrade);
    return price && GameMoneyController::getInstance()->checkGameMoneyUse(upgrade.getCostType(), *price);
}

// Joins the value of the present level and that of the next into one text, with the colour tag
// between them.
template <class Kind>
void drawUpgradeStatus(UiRef target, Kind type) {
    const auto* next = nextLevelOf(type);
    const double current = List<Kind>::Loader::getInstance()->getValue(type, progressOf(type).getLevel(type));
    target.text(UiHelper::changeUpgradeValueString(type, current, false) + "<d_color_red>" +
                UiHelper::changeUpgradeValueString(type, next ? next->getValue() : kNoNextValue, true));
}

template <class Kind>
void drawPurchase(UiRef row, const UpgradeInfoRecord<Kind>& upgrade) {
    const UiRef block = row["name_bone_parent"];
    drawUpgradeStatus(block["name_text_1"], upgrade.Type);
    block["name_text_2"].text(upgrade.getText());
    const UiRef level = block["name_level_text"].show();
    // Having a price doubles as the test for the last level: without one, "MAX" replaces both the
    // level and the price.
    if (const auto price = priceOf(upgrade)) {
        level.text("Lv." + std::to_string(progressOf(upgrade.Type).getLevel(upgrade.Type))).textColor(kNoticeColor);
        row["name_price"].amount(*price);
    } else {
        level.text("MAX").textColor(kRefusalColor);
        row["name_price"].text("MAX");
    }
}

template <class Kind>
void drawVideo(UiRef row, const UpgradeInfoRecord<Kind>& upgrade, bool isAvailable) {
    row["name_ad_parent/name_text"].text(upgrade.getText());
    row["name_price"].textKey(isAvailable ? "FreePrice" : "FreePrice_Wait");
    // The cool time goes before a missing video: a row that still cools down shows its time and
    // returns before the text about missing videos.
    if (UpgradeRow<Kind>::isCoolingDown(upgrade.Type)) {
        UpgradeRow<Kind>::showCoolTime(row, upgrade.Type);
        return;
    }
    UpgradeRow<Kind>::hideCoolTime(row);
    if (!isAvailable) row["name_cooltime_text"].show().textKey("NoAdsMsg");
}

/// Shows the background and the button face of what the row is paid with, and hides those of the others.
template <class Kind>
void dress(UiRef row, const std::string& costType, bool isAvailable) {
    struct Look {
        const char* costType;
        const char* background;
        const char* button;
    };
    constexpr Look kLooks[] = {
        {money::kNone, "name_bg_ad", "name_button_ad"},
        {List<Kind>::kMoney, "name_bg_bone", List<Kind>::kMoneyButton},
        {money::kPoop, "name_bg_shit", "name_button_shit"},
    };
    row["name_bg_disable"].show(!isAvailable);
    for (const Look& look : kLooks) {
        // An unavailable row trades its background for the disabled one but keeps the button face
        // of its money, dimmed to 77 of 255, about 30%. The player can still see what it costs.
        row[look.background].show(isAvailable && costType == look.costType);
        row[look.button].show(costType == look.costType).opacity(isAvailable ? 255 : kDisabledOpacity);
    }
}

}  // namespace

template <class Kind>
void UpgradeRow<Kind>::draw(UiRef row, const Info& upgrade, std::function<void()> command, bool isLocked) {
    // A locked row asks for neither video nor money. A video row is never put to `canAfford`, as
    // it has no money to compare.
    const bool isAvailable = !isLocked && (isVideo(upgrade) ? canOfferVideo(upgrade.Type) : canAfford(upgrade));
    dress<Kind>(row, upgrade.getCostType(), isAvailable);
    row["name_icon"].picture(upgrade.getIcon());
    row["name_name"].text(upgrade.getName());
    row["name_ad_parent"].show(isVideo(upgrade));
    row["name_bone_parent"].show(!isVideo(upgrade));
    if (isVideo(upgrade)) {
        drawVideo(row, upgrade, isAvailable);
    } else {
        drawPurchase(row, upgrade);
    }
    // The same row is drawn again when things change. If the old command were not cleared, a row
    // that has become unavailable would still run it.
    const UiRef button = row["name_button"].clearTap();
    if (isAvailable) button.onTap(std::move(command));
}

template <class Kind>
bool UpgradeRow<Kind>::isVideo(const Info& upgrade) {
    return upgrade.getCostType() == money::kNone;
}

// Ends once the counted seconds equal the cool time, since the comparison is strict.
template <class Kind>
bool UpgradeRow<Kind>::isCoolingDown(Kind videoType) {
    return progressOf(videoType).getDt(videoType) < kAdItemCoolTimeSeconds;
}

template <class Kind>
bool UpgradeRow<Kind>::canOfferVideo(Kind videoType) {
    return !isCoolingDown(videoType) && UpltvBridge::isRewardReady();
}

template <class Kind>
void UpgradeRow<Kind>::showCoolTime(UiRef row, Kind videoType) {
    // Cutting the fraction off the elapsed time rounds the rest up: with a cool time of 300 and
    // 12.7 seconds gone, 288 is shown, not 287.
    const auto left = saturatedCast<int>(kAdItemCoolTimeSeconds - std::trunc(progressOf(videoType).getDt(videoType)));
    row["name_ad_parent/name_cooltime_text"].show().text(textOf("CoolTime") + " " + UiHelper::timeToString(left));
    row["name_ad_parent/name_icon"].show();
}

template <class Kind>
void UpgradeRow<Kind>::hideCoolTime(UiRef row) {
    row["name_ad_parent/name_cooltime_text"].hide();
    row["name_ad_parent/name_icon"].hide();
}

template <class Kind>
bool UpgradeRow<Kind>::buy(const Info& upgrade, UiRef effectParent) {
    const auto price = priceOf(upgrade);
    // The payment is the last step that can refuse, and the log, the level and the sound come
    // after it, so a refusal leaves nothing to undo.
    if (!price || !GameMoneyController::getInstance()->useGameMoneyWithTotal(upgrade.getCostType(), *price))
        return false;
    LogProgress::getInstance()->addMoneyUseLogIfPoop(List<Kind>::kLogReason, upgrade.getCostType(), *price);
    // Raises the level, on which `priceOf` depends. The price is therefore read once, above, and
    // the same number is charged and logged.
    progressOf(upgrade.Type).runUpgrade(upgrade.Type);
    UiHelper::runTextReaction(effectParent, upgrade.getName() + " Upgrade!!", kSuccessColor);
    sound::play(sound::kPurchase);
    return true;
}

// The members are defined in this source file, so other files can link only to the kinds
// instantiated here. A further kind needs its own `List` and a line here.
template class UpgradeRow<UpgradeType>;
template class UpgradeRow<StrollUpgradeType>;

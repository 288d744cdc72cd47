// The three rows of the copy machine's popup: the video that shortens a copy, and two upgrades that are bought.

#include <iterator>

#include "data/copy_machine_loader.h"
#include "data/text_loader.h"
#include "engine/format.h"
#include "model/money_ids.h"
#include "progress/gaevolution_progress.h"
#include "progress/log_progress.h"
#include "scenes/hotel/copy_machine_popup.h"
#include "scenes/hotel/copy_status.h"
#include "scenes/shared/video_offer.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

using Type = CopyMachineUpgradeType;
using Level = CopyMachineUpgradeBundle;

// drawUpgrades uses the enum's value as the row index, so the values of these types must stay
// below the number of entries. AdSpeedUp must be the one that maps to the first row, since
// videoRow is taken from there.
constexpr Type kRowTypes[] = {Type::AdSpeedUp, Type::SuccessRate, Type::CopyTime};
constexpr double kValuePerPercent = 100;

struct MoneyMark {
    const char* moneyId;
    const char* name;
};

constexpr MoneyMark kMoneyMarks[] = {
    {money::kBones, "name_button_bone"},
    {money::kPoop, "name_button_shit"},
    {money::kFootPrints, "name_button_foot"},
};

const Level* findLevel(const std::string& keycode) {
    return CopyMachineLoader::getInstance()->getCopyMachineUpgrade(keycode);
}

std::string percentText(const Level& level) {
    // Skill values are hundredths of a percent: 1250 is shown as 12.50%.
    return engine::format("%.2f%%", level.getSkillValue() / kValuePerPercent);
}

void drawOffer(UiRef row, const std::string& price, bool isAvailable) {
    row["name_price"].text(price);
    row["name_bg_ad"].picture(isAvailable ? "popup/ui_popup_list_orange" : "popup/ui_popup_list_gray");
}

// Values of 500 now and 750 next give "5.00%>7.50%". The last level has no next one, so it shows
// its own value alone and "MAX" for a price.
void drawPurchase(UiRef row, const Level& current) {
    const Level* next = findLevel(current.getNextLevel());
    row["name_text_1"].text(percentText(current) + (next ? ">" + percentText(*next) : "")).textColor(engine::kBlack);
    // The price of a step is stored with the level that it starts from, not with the one that it
    // leads to.
    drawOffer(row, next ? UiHelper::changeNumber(current.getRequireAssetCount()) : "MAX",
              CopyMachineProgress::getInstance()->canUpgrade(current.getKeycode()));
}

void drawRow(UiRef row, const Level& current, bool isVideo) {
    row["name_name"].text(current.getSkillTitle());
    row["name_icon"].picture(current.getIcon());
    row["name_text_2"].text(current.getSkillText());
    row["name_button_ad"].show(isVideo);
    // At most the button of the level's own currency is shown, and none of them in the video's
    // row.
    for (const auto& [moneyId, name] : kMoneyMarks)
        row[name].show(!isVideo && current.getRequireAssetType() == moneyId);
    if (!isVideo) drawPurchase(row, current);
}

// The order of the cases matters: the countdown is reached only while a copy runs that has had no
// video and canShowAd still refuses. With a cooldown of 600 seconds and a video 200 seconds ago,
// it shows 400.
std::string videoPriceText() {
    const auto* machine = CopyMachineProgress::getInstance();
    if (machine->canShowAd()) return textOf("FreePrice");
    if (!isCopyRunning() || machine->getShowAd()) return textOf("FreePrice_Wait");
    const std::int64_t sinceLastVideo = vell_util::DateTime() - machine->getLastShowAd();
    return UiHelper::timeToString(CopyMachineProgress::kAdCoolTimeSeconds - sinceLastVideo);
}

}  // namespace

void VLUiSceneCopyMachinePopup::drawUpgrades() {
    const auto rows = makeRows("name_scrollview", "name_upgrade_group", std::size(kRowTypes));
    videoRow = rows.front();
    for (const Type type : kRowTypes) {
        const UiRef& row = rows[static_cast<std::size_t>(type)];
        const Level* current = findLevel(CopyMachineProgress::getInstance()->getUpgrade(type));
        // A keycode that the table doesn't know hides its row instead of drawing from a null
        // level.
        row.show(current != nullptr);
        if (current) drawRow(row, *current, type == Type::AdSpeedUp);
        // The handler keeps the type and not the level, so a tap after an upgrade acts on the
        // level reached by then.
        row["name_button"].onTap([this, type] { runRowCommand(type); });
    }
}

// Also runs with every check of the popup, so the countdown moves without rebuilding the rows.
void VLUiSceneCopyMachinePopup::drawAdCooltime() {
    drawOffer(videoRow, videoPriceText(), CopyMachineProgress::getInstance()->canShowAd());
}

void VLUiSceneCopyMachinePopup::runRowCommand(Type type) {
    auto* machine = CopyMachineProgress::getInstance();
    if (type != Type::AdSpeedUp) {
        const std::string keycode = machine->getUpgrade(type);
        // Asked again at the tap, because money or level may have changed since the row was drawn.
        // A refusal is silent here, unlike the video's.
        if (!machine->canUpgrade(keycode)) return;
        machine->upgrade(keycode);
        refreshPopup = true;
    } else if (machine->canShowAd()) {
        showAd();
    } else {
        showCopyMessage(*this, "CopyMachine_CannotShowAd");
    }
}

void VLUiSceneCopyMachinePopup::showAd() {
    // The callback is static and holds no pointer to the popup.
    playRewardVideo({.pay = showAdSuccess});
}

// The popup may have closed during the video.
void VLUiSceneCopyMachinePopup::showAdSuccess() {
    // The machine is credited whether or not the popup is still open; just the redraw depends on
    // it.
    CopyMachineProgress::getInstance()->showAd();
    if (auto* popup = findScene<VLUiSceneCopyMachinePopup>()) popup->refreshPopup = true;
    GaevolutionProgress::getInstance()->addUDogOpenCondition(UnlockCounter::CopyAdWatched, 1);
    LogProgress::getInstance()->addLogByAdsView("CopyMachineAd");
}

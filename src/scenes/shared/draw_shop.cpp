/*
 * Supplies the parts shared by shops that sell a draw: the video button with its cooldown, the
 * keeper's pictures, the payment and the effect. A paid draw asks `poopShortage` first, since
 * `spendPoop` makes no check of its own before it takes the price, logs it and redraws the
 * counters. `askToSpendPoop` puts the player's consent in between, and `playEffect` hands control
 * on once the animation is over.
 */
#include "scenes/shared/draw_shop.h"

#include "data/text_loader.h"
#include "model/game_money.h"
#include "nodes/spine_advance.h"
#include "progress/log_progress.h"
#include "scenes/popups/reward_popup.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/open_counters.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace draw_shop {

constexpr engine::Color3B kCoolingTint{150, 150, 150};

void drawVideoButton(const VLUiScene& shop, std::int64_t elapsedSeconds, std::int64_t coolSeconds,
                     std::function<void()> command) {
    // The cooldown must be exceeded, not just met: with 60 seconds, an elapsed 60 still waits with
    // 0 left, and 61 is ready.
    const bool isReady = elapsedSeconds > coolSeconds;
    // Readiness is captured at drawing time, so the shop must draw the button again before a
    // finished cooldown lets a tap through.
    const UiRef button = shop.ui("name_button_left").onTap([isReady, command = std::move(command)] {
        if (isReady) command();
    });
    button["name_button_on"].show(isReady);
    button["name_text_on"].show(isReady);
    button["name_button_off"].show(!isReady).color(kCoolingTint);
    button["name_text_off"].show(!isReady);
    shop.ui("name_cooltime_parent").show(!isReady);
    // A negative elapsed time would show more than the whole cooldown, as 60 - (-5) = 65, so the
    // text is left alone.
    if (!isReady && elapsedSeconds >= 0) {
        shop.ui("name_cooltime").text(UiHelper::timeToString(coolSeconds - elapsedSeconds));
    }
}

void drawKeeper(const VLUiScene& shop, bool isRunning, bool isFirstFrame) {
    // The two flags select exactly one of the four pictures.
    shop.ui("name_bla_dog_left").show(!isRunning && isFirstFrame);
    shop.ui("name_bla_dog_right").show(!isRunning && !isFirstFrame);
    shop.ui("name_bla_dog_walk_a").show(isRunning && isFirstFrame);
    shop.ui("name_bla_dog_walk_b").show(isRunning && !isFirstFrame);
}

const char* poopShortage() {
    // Null means that the price can be met; otherwise the answer is a text key that `refuse` can
    // show.
    const bool canPay = GameMoneyController::getInstance()->checkGameMoneyUse(money::kPoop, kPoopPrice);
    return canPay ? nullptr : "EpisodeBuyRequireShitMsg";
}

void askToSpendPoop(std::function<void()> command) {
    auto* question = pushScene<VLUiSceneRewardPopup>();
    if (!question) return;
    question->fill({
        .titleKey = "ReallyShitUseTitle",
        .body = textOf("ReallyShitUse"),
        .left = {"DoNotIt"},
        .right = {"DoIt", std::move(command)},
    });
}

void spendPoop(const char* logReason) {
    GameMoneyController::getInstance()->useGameMoneyWithTotal(money::kPoop, kPoopPrice);
    LogProgress::getInstance()->addMoneyUseLog(logReason, money::kPoop, kPoopPrice);
    redrawOpenCounters();
}

void refuse(const VLUiScene& shop, const char* textKey) {
    UiHelper::runTextReaction(shop.ui("name_effect_parent"), textOf(textKey), kNoticeColor);
}

void playEffect(VLUiScene& shop, std::function<void()> onEnd) {
    sound::play(sound::kDraw);
    const UiRef effect = shop.ui("name_spine").show().animate("action", false);
    const auto finish = [effect, onEnd = std::move(onEnd)](int /*track*/) {
        effect.hide();
        onEnd();
    };
    // `onEnd` has to run either way. Without a skeleton there is no end to listen for, so it is
    // called at once and the draw does not get stuck.
    if (SpineAdvance* skeleton = effect ? effect.get()->getSpineAdvance() : nullptr) {
        skeleton->setEndListener(shop.guarded(finish));
    } else {
        finish(0);
    }
}

}  // namespace draw_shop

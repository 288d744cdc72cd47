/*
 * Sets up the story popup, switches between its buying and viewing tabs, and animates the dog that
 * the player can tap for a coupon. initialize() binds the buttons; update() then turns the dog's
 * walk frame and redraws the video button every second, so that its wait stays current.
 * `buyEffectRunning` blocks closing and the viewing tab while a new story is being presented, and
 * `footCount` sets both the dog's pace and the moment the bowl lifts.
 */
#include "scenes/popups/episode_popup.h"

#include "account/flows.h"
#include "scenes/shared/burn_in.h"
#include "scenes/shared/coupon_foot.h"
#include "scenes/shared/draw_shop.h"
#include "scenes/shared/tick.h"
#include "ui/ui_manager.h"

namespace {

constexpr double kFrameSeconds = 1.5;
constexpr double kFrameSecondsLessPerTap = 0.14;
constexpr float kAdButtonRedrawSeconds = 1;
constexpr int kTapsForCoupon = 10;
constexpr float kBowlLiftPoints = 65;

}  // namespace

bool VLUiSceneEpisode::initialize() {
    applyBurnInOption(*this);
    createMenuChangeButton();
    // The video's cool time runs on the server's clock, which any reply sets.
    CashFlowManager::getTime({});
    createBuyAdButton();
    createBuyShitButton();
    createFootCountButton();
    ui("name_button_close").onTap([this] {
        if (!buyEffectRunning) uiManager().popScene();
    });
    return true;
}

void VLUiSceneEpisode::update(float dt) {
    VLUiScene::update(dt);
    updateDog(dt);
    if (tick(adButtonTime, kAdButtonRedrawSeconds, dt)) createBuyAdButton();
}

void VLUiSceneEpisode::createMenuChangeButton() {
    ui("name_buy_tap_button").onTap([this] {
        ui("name_buy_parent").show();
        ui("name_view_parent").hide();
    });
    ui("name_view_tap_button").onTap([this] {
        // The shelf already holds the story that the effect is about to reveal.
        if (!buyEffectRunning) viewListState();
    });
}

void VLUiSceneEpisode::viewListState() {
    ui("name_buy_parent").hide();
    ui("name_view_parent").show();
    redrawEpisodeList();
}

void VLUiSceneEpisode::updateDog(float dt) {
    // Each tap makes the dog faster: 1.5 seconds a frame at first, 0.8 after five taps, 0.1 after
    // ten. An eleventh would make the period negative, which the limit in createFootCountButton()
    // prevents.
    const auto period = static_cast<float>(kFrameSeconds - kFrameSecondsLessPerTap * footCount);
    if (!tick(walkTime, period, dt)) return;
    walkFrame = !walkFrame;
    draw_shop::drawKeeper(*this, buyEffectRunning, walkFrame);
}

void VLUiSceneEpisode::createFootCountButton() {
    ui("name_touch_dog").onTap([this] {
        if (footCount >= kTapsForCoupon) return;
        ++footCount;
        moveBowl();
    });
}

void VLUiSceneEpisode::moveBowl() {
    // The count stops at ten, so this passes at most once and the bowl cannot be lifted twice.
    if (footCount != kTapsForCoupon || !areCouponsOffered()) return;
    if (VLUiObject* bowl = ui("name_bowl")) bowl->setPositionY(bowl->getPositionY() + kBowlLiftPoints);
    for (const UiRef& frame : {ui("name_bla_dog_left"), ui("name_bla_dog_right")}) {
        frame["name_text"].hide();
        frame["name_hide_text"].show();
    }
    bindCouponFoot(ui("name_foot"), "coupon23");
}

/*
 * Runs one dig from the tap on a spot to the payment. The tap draws the find and plays the spade
 * strokes, the icon rises, and the offer then lets the player take the amount or ask for a video.
 * `find` ties these steps together: it is empty until a spot is tapped and emptied again by
 * setResultParent(), so it holds off a second dig and a second payment alike. Both choices end in
 * finishDig(), even when the popup is gone by the time a video pays.
 */
#include "scenes/popups/dig_popup.h"

#include "model/game_money.h"
#include "nodes/graphics.h"
#include "nodes/sprite_advance.h"
#include "progress/log_progress.h"
#include "save/save_store.h"
#include "scenes/play/play_scene.h"
#include "scenes/shared/burn_in.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/video_offer.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

using namespace engine::actions;

namespace {

struct SpadeStroke {
    const char* picture;
    const char* sound;
};

constexpr SpadeStroke kStrokes[] = {
    {"crater/crater_2", "fx07a.wav"}, {"crater/crater_3", "fx07b.wav"}, {"crater/crater_4", "fx07a.wav"},
    {"crater/crater_5", "fx07b.wav"}, {"crater/crater_6", "fx07a.wav"},
};
constexpr const char* kSpots[] = {"name_dig_image_1", "name_dig_image_2", "name_dig_image_3"};

constexpr float kStrokeSeconds = 0.15f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kAdmireSeconds = 2;
constexpr engine::Vec2 kIconStart{0, 10};
constexpr engine::Vec2 kIconRise{0, 45};

/// Invisible until it is faded in.
engine::Node* addFindIcon(UiRef spot, const std::string& moneyId) {
    // The money's image path has no extension: picture() takes it like that, while loading a
    // texture needs ".png" added.
    const auto texture =
        vell_graphics::getTextureFromPath(GameMoneyController::getGameMoneyImagePath(moneyId) + ".png");
    SpriteAdvance* icon = SpriteAdvance::create(texture, {.position = kIconStart, .opacity = 0});
    if (icon) spot.get()->addChild(icon, 1);
    return icon;
}

void drawAmount(UiRef icon, UiRef label, const std::string& moneyId, std::int64_t amount) {
    icon.picture(GameMoneyController::getGameMoneyImagePath(moneyId));
    label.text("x" + UiHelper::changeNumber(amount));
}

// Works without the popup, so a late video can still pay. A null opener, or one that is not the
// yard, skips only the yard's part. The payment comes before redrawTopMoney(), which would
// otherwise draw the old total.
void finishDig(const std::string& moneyId, std::int64_t amount, VLUiScene* opener) {
    sound::play(sound::kCollect);
    payDig(moneyId, amount);
    if (auto* yard = dynamic_cast<VLUiSceneBase*>(opener)) {
        yard->removeDig();
        yard->redrawTopMoney();
    }
    for (const auto kind : {SaveDataType::SocialAchievement, SaveDataType::GameMoney, SaveDataType::Quest}) save(kind);
}

}  // namespace

bool VLUiSceneDigPopup::initialize() {
    applyBurnInOption(*this);
    selectParent = ui("name_select_parent").show();
    adParent = ui("name_ad_parent").hide();
    resultParent = ui("name_result_parent").hide();
    setSelectParent();
    return true;
}

void VLUiSceneDigPopup::setSelectParent() {
    for (const char* name : kSpots) {
        const UiRef spot = selectParent[name];
        spot.onTap([this, spot] {
            // `find` is filled by the first tap, so taps on any of the spots do nothing while the
            // strokes play.
            if (!find) runDigAnimation(spot);
        });
    }
}

void VLUiSceneDigPopup::runDigAnimation(UiRef spot) {
    find = DigFind::draw();
    // Held weakly because the strokes run before it is used: revealFind() gets null if the icon
    // was not made or has gone since.
    const engine::Weak icon(addFindIcon(spot, find->digMoneyId));

    std::vector<engine::Action> steps;
    for (const SpadeStroke& stroke : kStrokes) {
        steps.push_back(call([spot, stroke] {
            spot.picture(stroke.picture);
            sound::play(stroke.sound);
        }));
        steps.push_back(delay(kStrokeSeconds));
    }
    steps.push_back(call([this, icon] { revealFind(icon.get()); }));
    // Five strokes of 0.15 seconds each put the reveal 0.75 seconds after the tap.
    spot.get()->runAction(sequence(std::move(steps)));
}

void VLUiSceneDigPopup::revealFind(engine::Node* icon) {
    // The popup has no way out before the offer, so a missing picture must not hold that up.
    if (!icon) return setAdParent();
    // The steps follow one another: 0.5 seconds of fading, 0.5 of rising from height 10 to 55, and
    // 2 of rest, so the offer comes after 3 seconds.
    icon->runAction(sequence({
        fadeIn(kFadeSeconds),
        moveBy(kRiseSeconds, kIconRise),
        call([] { sound::play(sound::kCollect); }),
        delay(kAdmireSeconds),
        call([this] { setAdParent(); }),
    }));
}

void VLUiSceneDigPopup::setAdParent() {
    find->renewVideoBound();
    selectParent.hide();
    adParent.show();
    drawAmount(adParent["name_money_icon"], adParent["name_money_value"], find->digMoneyId, find->digValue);
    ui("name_button_left").onTap([this] { setResultParent(find->takeAmount()); });
    ui("name_button_right").onTap([this] { offerVideo(); });
}

void VLUiSceneDigPopup::offerVideo() {
    if (!requireAccount(this)) return setResultParent(find->digValue);

    // Drawn before the video starts and captured by value with the money's id, so the payment
    // needs nothing from the popup.
    const std::int64_t adValue = find->drawVideoAmount();
    playRewardVideo({.pay = [popup = engine::Weak(this), opener = baseScene, moneyId = find->digMoneyId, adValue] {
        LogProgress::getInstance()->addLogByAdsView("DigAd");
        if (popup) {
            popup->setResultParent(adValue);
        } else {
            finishDig(moneyId, adValue, opener.get());
        }
    }});
}

void VLUiSceneDigPopup::setResultParent(std::int64_t amount) {
    if (!find) return;
    // Emptying `find` before anything is paid makes a second call return at the check above, for
    // instance when a video pays after the amount was already taken.
    const std::string moneyId = std::exchange(find, std::nullopt)->digMoneyId;
    adParent.hide();
    resultParent.show();
    drawAmount(resultParent["name_reward_icon"], resultParent["name_reward_text"], moneyId, amount);
    finishDig(moneyId, amount, baseScene.get());
}

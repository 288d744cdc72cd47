/*
 * Carries what the unique dog screens share: choosing a dog, drawing its header and paying. The
 * keycode set by initializeSelectUniqueDog() is the only link to the dog, which each redraw looks
 * up again before drawDetails() adds the part of the derived screen.
 */
#include "scenes/unique/unique_dog_scene.h"

#include "model/game_money.h"
#include "progress/gaevolution_progress.h"
#include "progress/log_progress.h"
#include "scenes/shared/burn_in.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/open_counters.h"
#include "ui/ui_helper.h"

bool UniqueDogScene::initialize() {
    applyBurnInOption(*this);
    return true;
}

void UniqueDogScene::update(float dt) {
    VLUiScene::update(dt);
    // However many requests come in during a frame, they end in a single redraw.
    if (isRedrawRequested_) redraw();
}

void UniqueDogScene::initializeSelectUniqueDog(const std::string& keycode) {
    setSelectUniqueDogKeycode(keycode);
    redraw();
}

void UniqueDogScene::redraw() {
    // Cleared first, so a request made while drawing survives to the next update().
    isRedrawRequested_ = false;
    const UniqueDogPtr dog = UniqueDogLoader::getInstance()->getBundle(getSelectUniqueDogKeycode());
    // An unknown or unset keycode leaves the screen as it was.
    if (!dog) return;
    drawHeader(*dog);
    drawDetails(dog);
}

void UniqueDogScene::drawHeader(const UniqueDogBundle& dog) {
    ui("name_have_gamemoney_icon").picture(GameMoneyController::getGameMoneyImagePath(money::kTins));
    ui("name_have_gamemoney_text").number(GameMoneyController::getInstance()->getCurrentValue(money::kTins));

    const AdoptState state = GaevolutionProgress::getInstance()->getAdoptState(dog.getKeycode());
    // A dog in any other state gets neither name nor picture here.
    if (state == AdoptState::Adopted) {
        ui("name_dog_name").text(shownNameOf(dog));
        ui("name_dog_icon").picture(dog.getIconImageOn());
    } else if (state == AdoptState::Unlocked) {
        ui("name_dog_icon").picture(dog.getIconImageOff());
    }
    drawPatReward(dog, ui("name_reward_icon"), ui("name_reward_text"));
}

bool UniqueDogScene::spend(const std::string& moneyId, int amount, const char* logReason) {
    // On a refusal nothing is logged or redrawn, and callers must not grant what was to be paid
    // for.
    if (!GameMoneyController::getInstance()->useGameMoney(moneyId, amount)) return false;
    LogProgress::getInstance()->addMoneyUseLogIfPoop(logReason, moneyId, amount);
    redrawOpenCounters();
    return true;
}

void UniqueDogScene::announce(const std::string& text) {
    UiHelper::runTextReactionTopEffect(text, kSuccessColor);
}

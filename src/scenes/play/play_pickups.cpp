/*
 * Puts two kinds of finds on the field: a dig spot that opens a popup, and money that pays when
 * tapped. Each runs the same cycle from the scene's update: a timer fills, the object drops at a
 * random point, and the timer rests until the find is taken. Both wait until the player has met a
 * dog, and the money also needs an equipped unique dog with a finding skill. The active flags
 * decide whether a tap still counts.
 */
#include "core/random.h"
#include "model/dog_collection.h"
#include "model/game_money.h"
#include "model/money_ids.h"
#include "model/saturate.h"
#include "save/save_sync.h"
#include "scenes/play/play_scene.h"
#include "scenes/popups/dig_popup.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/skill_effects.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kDigSeconds = 180;
constexpr float kFoundMoneySeconds = 300;

struct MoneyFind {
    DogPassiveSkill skill;
    const char* moneyId;
};

constexpr MoneyFind kMoneyFinds[] = {
    {DogPassiveSkill::FindTins, money::kTins},
    {DogPassiveSkill::FindFootPrints, money::kFootPrints},
    {DogPassiveSkill::FindBones, money::kBones},
};

/// Null unless the equipped unique dog has a nose for money.
const MoneyFind* equippedMoneyFind() {
    // The first skill in table order with a value other than 0 wins, so one kind of money is found
    // at a time.
    for (const MoneyFind& find : kMoneyFinds) {
        if (equippedSkill(find.skill) != 0) return &find;
    }
    return nullptr;
}

bool hasMetADog() {
    return DogCollection::getInstance()->getMaxCollectDogLevel() != 0;
}

/// Shows a child of the dog parent somewhere among the dogs, in front of those that stand higher.
void dropOnField(UiRef pickup, const std::string& picture) {
    const engine::Vec2 point = randomFieldPoint();
    // The random point is measured from the corner of the view and the parent's children from its
    // centre: a point at the view's centre becomes 0, 0.
    pickup.show().picture(picture).position(point - engine::kViewSize.center());
    // A lower point gets a higher order: y 200 gives -200, which is drawn in front of the -300 of
    // y 300.
    if (pickup) pickup.get()->setZOrder(-static_cast<int>(point.y));
}

}  // namespace

void VLUiSceneBase::updateDig(float dt) {
    if (getDigActive()) {
        createDig();
        return;
    }
    if (!hasMetADog()) return;
    // The limit is worked out anew each frame, so a change in the shortening skill takes effect in
    // the middle of a wait.
    if (digTime < shortenedSeconds(kDigSeconds, DogPassiveSkill::DigInterval)) {
        digTime += dt;
        return;
    }
    digTime = 0;
    setDigActive(true);
    dropOnField(craterObject, "crater/crater_1");
}

// Bound anew in each frame that the crater waits, as the found money is.
void VLUiSceneBase::createDig() {
    if (!getDigActive()) {
        craterObject.hide();
        return;
    }
    craterObject.onTap([this] {
        // The handler stays bound after the spot is gone, so the flag is asked again at the tap.
        if (!getDigActive()) return;
        if (auto* dig = pushScene<VLUiSceneDigPopup>()) dig->setBase(this);
    });
}

void VLUiSceneBase::removeDig() {
    // The timer was set to 0 when the spot appeared and has not moved since, so the next spot
    // takes a full wait.
    setDigActive(false);
    craterObject.hide();
}

void VLUiSceneBase::updateDigMoney(float dt) {
    const MoneyFind* find = equippedMoneyFind();
    // Without a finding skill the timer keeps its value and does not run. Money already on the
    // field stays there with the handler bound last.
    if (!find || !hasMetADog()) return;
    if (digMoneyActive) {
        // Bound anew each frame: it pays what the dog equipped last would find.
        createDigMoney(find->moneyId, equippedSkill(find->skill));
    } else if (digMoneyTime < kFoundMoneySeconds) {
        digMoneyTime += dt;
        digMoneySoundPlayed = false;
    } else {
        // The flag is cleared while the timer runs and set here, which gives one sound per find.
        if (!std::exchange(digMoneySoundPlayed, true)) sound::play(sound::kFound);
        digMoneyTime = 0;
        digMoneyActive = true;
        dropOnField(clickMoneyObject, GameMoneyController::getGameMoneyImagePath(find->moneyId));
    }
}

void VLUiSceneBase::createDigMoney(const std::string& moneyId, std::int64_t mostAmount) {
    // The id is captured by copy because the handler outlives the argument.
    clickMoneyObject.onTap([this, moneyId, mostAmount] {
        // Clearing the flag as it is read makes the first tap the only one that pays.
        if (!std::exchange(digMoneyActive, false)) return;
        const int amount = vell_util::getRandomInt(1, saturatedCast<int>(mostAmount));
        GameMoneyController::getInstance()->addGameMoney(moneyId, amount);
        const engine::Vec2 point = clickMoneyObject.get()->getPosition();
        UiHelper::runMoneyReaction(getEffectParent2(), point, std::to_string(amount), moneyId);
        sound::play(sound::kCollect);
        clickMoneyObject.hide();
        redrawTopMoney();
        ::save(SaveDataType::GameMoney);
    });
}

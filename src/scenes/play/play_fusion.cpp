/*
 * Joins the held dog with a twin it is dropped on, and hands out the extras a fusion can bring.
 * findPartner looks for the twin and mergeByHand leads the rest: fuse swaps dogs and pictures and
 * plays the effect, then finishFusion counts the fusion, rolls the skills and saves. The counters
 * and rolls stand apart from fuse, so a call to fuse alone adds neither progress nor finds.
 */
#include <cmath>

#include "core/random.h"
#include "data/dog_loader.h"
#include "model/game_money.h"
#include "model/money_ids.h"
#include "nodes/spine_advance.h"
#include "nodes/spine_cache.h"
#include "progress/common_progress.h"
#include "progress/copy_machine_progress.h"
#include "progress/gaevolution_progress.h"
#include "progress/log_progress.h"
#include "progress/mission_progress.h"
#include "progress/quest_progress.h"
#include "save/save_sync.h"
#include "scenes/play/play_scene.h"
#include "scenes/popups/content_info_popup.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/skill_effects.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

using vell_util::getRandomInt;

namespace {

constexpr double kDropPoints = 50;
constexpr int kFusionsBeforeCopyHint = 50;
constexpr int kHowlingRolls = 10000;

bool isTopKind(const Dog& dog) {
    const auto top = DogLoader::getInstance()->getLastDogBundle();
    return top && top->getKeycode() == dog.getKeycode();
}

bool isWithinDrop(const Dog& dog, engine::Vec2 point) {
    // A square with open edges: 49 points off on both axes still counts, 50 on either one does
    // not.
    return std::abs(dog.getPosX() - point.x) < kDropPoints && std::abs(dog.getPosY() - point.y) < kDropPoints;
}

/// Plays an animation of a new skeleton, which goes when it has no more to play. Null when the skeleton is missing.
SpineAdvance* addEffect(engine::Node* parent, const char* key, const char* animation, engine::Vec2 point) {
    SpineAdvance* effect = SpineCache::getInstance()->getSpineByKey(key);
    if (!effect || !parent) return nullptr;
    effect->setPosition(point);
    effect->setAnimation(0, animation, false);
    effect->setEndListener([effect](int) { effect->handleDeleteSpineEvent(); });
    parent->addChild(effect);
    return effect;
}

}  // namespace

VLUiSceneBase::DogPtr VLUiSceneBase::findPartner(const Dog& held, engine::Vec2 point) const {
    if (stopFusionOn || isTopKind(held)) return nullptr;
    for (const auto& [id, dog] : DogManager::getInstance()->getDogList()) {
        const bool isTwin = id != held.getUniqueID() && dog->getKeycode() == held.getKeycode();
        // The first match in list order is taken, not the nearest. Dogs that already belong to a
        // pair are passed over, so two fusions do not claim the same dog.
        if (isTwin && !isPaired(*dog) && isWithinDrop(*dog, point)) return dog;
    }
    return nullptr;
}

void VLUiSceneBase::mergeByHand(const Dog& held, const Dog& partner) {
    // The skill may have chosen the dog while it was held.
    if (isPaired(held)) dropPair();
    fuse(held.getUniqueID(), partner.getUniqueID(), positionOf(held));
    hintAtCopyMachine();
    finishFusion(positionOf(partner));
}

void VLUiSceneBase::fuse(DogId first, DogId second, engine::Vec2 point) {
    UiHelper::removeDogImage(dogParent, first);
    UiHelper::removeDogImage(dogParent, second);
    // fusionDog has to run whether or not the skill is on, so it stands first; with crossGodOn in
    // front, short-circuiting would skip the fusion itself.
    const bool isLucky = DogManager::getInstance()->fusionDog(this, first, second) && crossGodOn;
    if (isLucky) {
        const SkillSlot& skill = skills_.crossGod;
        UiHelper::runFusionSkillActiveUiReaction(effectParent, skill.active, skill.on);
        skill.flash();
    }
    createFusionEffect(point, isLucky);
    redrawDogAll();
    redrawTopMoney();
}

void VLUiSceneBase::finishFusion(engine::Vec2 point) {
    MissionProgress::getInstance()->addMissionValue(MissionType::crossdog, 1);
    QuestProgress::getInstance()->addQuestValue(QuestType::merge, 1);
    GaevolutionProgress::getInstance()->addUDogOpenCondition(UnlockCounter::DogsMerged, 1);
    // The finds appear in this layer, so the point is converted to its coordinates. Without the
    // layer the skill rolls are skipped too.
    if (const Node* layer = getEffectParent2()) checkSkillByFusion(layer->toLocal(point));
    ::save(SaveDataType::Dog);
    ::save(SaveDataType::DogCollection);
    ::save(SaveDataType::Mission);
}

void VLUiSceneBase::hintAtCopyMachine() {
    // Fusions count toward the hint only while no copy dog is set. The count is read before it is
    // raised, so the popup comes on the 51st such fusion.
    if (!CopyMachineProgress::getInstance()->getCopyDog().empty()) return;
    auto* common = CommonProgress::getInstance();
    const int fusions = common->getFusionCount();
    common->setFusionCount(fusions + 1);
    if (fusions != kFusionsBeforeCopyHint) return;
    if (auto* hint = pushScene<VLUiSceneContentInfoPopup>()) hint->setCopyMachineMovePopup(this);
}

void VLUiSceneBase::checkSkillByFusion(engine::Vec2 point) {
    // The skill value is a chance in 10000, so 250 means 2.5 percent.
    if (getRandomInt(1, kHowlingRolls) <= equippedSkill(DogPassiveSkill::FusionHowlingChance)) howl();
    for (const FusionFind& find : kFusionFinds) {
        const int most = saturatedCast<int>(equippedSkill(find.skill));
        // Each find has its own roll, won in find.wins out of find.rolls cases, so one fusion can
        // bring several. A skill value of 0 is skipped before it could give the empty range 1 to 0
        // below.
        if (most == 0 || getRandomInt(1, find.rolls) > find.wins) continue;
        const int amount = getRandomInt(1, most);
        GameMoneyController::getInstance()->addGameMoney(find.moneyId, amount);
        UiHelper::runMoneyReaction(getEffectParent2(), point, std::to_string(amount), find.moneyId);
        LogProgress::getInstance()->addMoneyGetLogIfPoop("UDogSkill", find.moneyId, amount);
        redrawTopMoney();
    }
}

void VLUiSceneBase::createFusionEffect(engine::Vec2 point, bool bySkill) {
    SpineAdvance* effect = addEffect(effectParent, "ui_effect_crossdog", bySkill ? "skill" : "basic", point);
    if (effect && !bySkill) effect->addAnimation(0, "basic", false);
    sound::play(bySkill ? sound::kLuckyFusion : sound::kFusion);
}

void VLUiSceneBase::createSummonEffect(engine::Vec2 point) {
    addEffect(effectParent, "ui_effect_food", "basic", point);
}

/*
 * Puts what several screens show of a unique dog into words, picture paths and gauges. Each
 * function takes the fixed data from the bundle or a loader, reads the player's progress at the
 * moment of the call, and writes into the objects it is given. Nothing is kept here, so a screen
 * has to call again once progress has changed.
 */
#include "scenes/unique/unique_dog_views.h"

#include "data/text_loader.h"
#include "data/unique_dog_open_loader.h"
#include "data/unique_dog_skill_level_up_loader.h"
#include "data/unique_dog_skill_loader.h"
#include "model/dog_collection.h"
#include "model/game_money.h"
#include "progress/gaevolution_progress.h"

const std::string& shownNameOf(const UniqueDogBundle& dog) {
    return DogCollection::getInstance()->getUDogIsView(dog.getKeycode()) ? dog.getName() : dog.getNameSecret();
}

std::string pictureOf(const UniqueDogBundle& dog) {
    return "dog_unique/" + dog.getIconA();
}

std::string skillLevelText(const std::string& skillKeycode) {
    return "Lv." + std::to_string(GaevolutionProgress::getInstance()->getSkillLevel(skillKeycode));
}

void drawUnlockCondition(const UniqueDogBundle& dog, UiRef progress, UiRef explanation) {
    const int percent = GaevolutionProgress::getInstance()->getUDogOpenConditionRate(dog.getKeycode());
    progress.text(textOf("AdoptPrevious") + " (" + std::to_string(percent) + "%)");
    // A dog whose quest has no entry gets an empty explanation, not one left from an earlier
    // drawing.
    const auto condition = UniqueDogOpenLoader::getInstance()->getBundle(dog.getOpenQuest());
    explanation.text(condition ? condition->getDescription() : "");
}

void drawPatReward(const UniqueDogBundle& dog, UiRef icon, UiRef text) {
    const int level = GaevolutionProgress::getInstance()->getSkillLevel(dog.getBasicSkill());
    const auto skill = UniqueDogSkillLoader::getInstance()->getBundle(dog.getBasicSkill());
    const auto reward = UniqueDogSkillLevelUpLoader::getInstance()->getBundle(dog.getBasicSkill(), level);
    // Without an entry for the skill or for its present level, icon and text stay as they were.
    if (!skill || !reward) return;
    const std::string& moneyId = skill->getValue();
    icon.picture(GameMoneyController::getGameMoneyImagePath(moneyId));
    text.text(UniqueDogSkillLoader::getGameMoneyRewardSkillText(moneyId) + std::to_string(reward->getRewardCount()));
}

bool hasAllAdoptPoints(const UniqueDogBundle& dog) {
    return GaevolutionProgress::getInstance()->getAdoptPoint(dog.getKeycode()) >= dog.getTakePoint();
}

void drawAdoptGauge(const UniqueDogBundle& dog, UiRef partialBar, UiRef fullBar, UiRef label) {
    const int points = GaevolutionProgress::getInstance()->getAdoptPoint(dog.getKeycode());
    const bool isFull = hasAllAdoptPoints(dog);
    fullBar.show(isFull);
    partialBar.show(!isFull);
    // The bar takes a fraction: 30 of 120 points give 0.25, where whole numbers would divide to 0.
    if (!isFull) partialBar.gauge(static_cast<float>(points) / static_cast<float>(dog.getTakePoint()));
    label.text(std::to_string(points) + "/" + std::to_string(dog.getTakePoint()));
}

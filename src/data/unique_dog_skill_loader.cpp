/*
 * Loads the skill rows on construction for lookup by keycode, and separately maps a money id to
 * its reward caption, which needs none of those rows.
 */
#include "data/unique_dog_skill_loader.h"

#include <utility>

#include "data/table.h"
#include "data/text_loader.h"

UniqueDogSkillLoader::UniqueDogSkillLoader() {
    loadUniqueDogSkillData();
}

void UniqueDogSkillLoader::loadUniqueDogSkillData() {
    parseUniqueDogSkillData(table::File("_unique_dog_skill.json").rows());
}

void UniqueDogSkillLoader::parseUniqueDogSkillData(const Json& rows) {
    table::parse(rows, skills_);
}

std::shared_ptr<UniqueDogSkillBundle> UniqueDogSkillLoader::getBundle(const std::string& keycode) const {
    return table::find(skills_, keycode);
}

std::string UniqueDogSkillLoader::getGameMoneyRewardSkillText(const std::string& moneyId) {
    // The ids must match exactly: "gamemoney04" gives the text under "GainGameMoney04:", while
    // "gamemoney05" matches no pair and falls through to the empty string.
    static constexpr std::pair<const char*, const char*> kCaptionKeys[] = {
        {"gamemoney03", "GainGameMoney03:"},
        {"gamemoney04", "GainGameMoney04:"},
        {"gamemoney06", "GainGameMoney06:"},
        {"gamemoney07", "GainGameMoney07:"},
    };
    for (const auto& [money, key] : kCaptionKeys) {
        if (moneyId == money) {
            return textOf(key);
        }
    }
    return {};
}

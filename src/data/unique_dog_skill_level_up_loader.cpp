/*
 * Reads the skill levels from their JSON table during construction, then answers lookups either by
 * a row's own keycode or by skill and level together.
 */
#include "data/unique_dog_skill_level_up_loader.h"

#include "data/table.h"

UniqueDogSkillLevelUpLoader::UniqueDogSkillLevelUpLoader() {
    loadUniqueDogSkillLevelUpData();
}

void UniqueDogSkillLevelUpLoader::loadUniqueDogSkillLevelUpData() {
    parseUniqueDogSkillLevelUpData(table::File("_unique_dog_skill_levelup.json").rows());
}

void UniqueDogSkillLevelUpLoader::parseUniqueDogSkillLevelUpData(const Json& rows) {
    table::parse(rows, levels_);
}

std::shared_ptr<UniqueDogSkillLevelUpBundle> UniqueDogSkillLevelUpLoader::getBundle(const std::string& keycode) const {
    return table::find(levels_, keycode);
}

std::shared_ptr<UniqueDogSkillLevelUpBundle> UniqueDogSkillLevelUpLoader::getBundle(const std::string& skillType,
                                                                                    int level) const {
    // Both parts must match, so level 3 of one skill is not mistaken for level 3 of another; a
    // level beyond the skill's last row gives null.
    return table::findIf(levels_, [&](const UniqueDogSkillLevelUpBundle& row) {
        return row.getSkillLevel() == level && row.getSkillType() == skillType;
    });
}

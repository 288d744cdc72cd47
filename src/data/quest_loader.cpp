#include "data/quest_loader.h"

#include "data/table.h"

QuestLoader::QuestLoader() {
    loadQuestData();
}

void QuestLoader::loadQuestData() {
    parseQuestData(table::File("_quest_list.json").rows());
}

void QuestLoader::parseQuestData(const Json& rows) {
    table::parse(rows, quests_);
}

const QuestDataBundle* QuestLoader::getQuestDataBundle(const std::string& keycode) const {
    return table::find(quests_, keycode).get();
}

const QuestDataBundle* QuestLoader::getQuestDataBundle(QuestType type, int level) const {
    const auto matches = [&](const QuestDataBundle& quest) {
        return quest.Type == type && quest.getQuestLevel() == level;
    };
    return table::findIf(quests_, matches).get();
}

long long QuestLoader::getQuestCount(QuestType type, int level) const {
    const QuestDataBundle* quest = getQuestDataBundle(type, level);
    return quest ? quest->getQuestCount() : 0;
}

std::optional<QuestType> QuestLoader::getTypeToString(std::string_view name) {
    return kindNamed<QuestType>(name);
}

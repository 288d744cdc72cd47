#include "save/integration_save_data.h"

#include <map>

SaveDataType getTypeByName(const std::string& objectName) {
    for (const SaveDataType type : integrationList) {
        if (createSaveByType(type)->getObjectName() == objectName) return type;
    }
    return SaveDataType::None;
}

SaveDataType IntegrationSaveData::typeOf(const Json::Member& member) {
    return isMisnamedStroll(member) ? SaveDataType::Stroll : getTypeByName(member.first);
}

void IntegrationSaveData::load() {
    std::map<SaveDataType, const Json*> objects;
    for (const Json::Member& member : members()) objects[typeOf(member)] = &member.second;
    for (const SaveDataType type : integrationList) {
        if (!objects.contains(type)) continue;
        const bool isEmptyStroll = type == SaveDataType::Stroll && objects[type]->size() == 0;
        if (!isEmptyStroll) createSaveByType(type)->loadByParent(*objects[type]);
    }
}

void IntegrationSaveData::keepOnly(const std::set<SaveDataType>& types) {
    Json::Object kept = members();
    std::erase_if(kept, [&](const Json::Member& member) { return !types.contains(typeOf(member)); });
    setRoot(Json::object(std::move(kept)));
}

void IntegrationSaveData::save() {
    setRoot(Json::object());
    for (const SaveDataType type : integrationList) {
        const auto record = createSaveByType(type);
        set(record->getObjectName(), record->makeObject());
    }
}

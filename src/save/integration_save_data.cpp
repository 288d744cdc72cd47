#include "save/integration_save_data.h"

#include <map>

SaveDataType getTypeByName(const std::string& objectName) {
    for (const SaveDataType type : integrationList) {
        if (createSaveByType(type)->getObjectName() == objectName) return type;
    }
    return SaveDataType::None;
}

void IntegrationSaveData::load() {
    std::map<SaveDataType, const Json*> objects;
    for (const Json::Member& member : members()) {
        objects[isMisnamedStroll(member) ? SaveDataType::Stroll : getTypeByName(member.first)] = &member.second;
    }
    for (const SaveDataType type : integrationList) {
        if (objects.contains(type)) createSaveByType(type)->loadByParent(*objects[type]);
    }
}

void IntegrationSaveData::save() {
    setRoot(Json::object());
    for (const SaveDataType type : integrationList) {
        const auto record = createSaveByType(type);
        set(record->getObjectName(), record->makeObject());
    }
}

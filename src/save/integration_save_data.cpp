/*
 * Joins the single records into one document, with each record's object under its name. Reading
 * first sorts the members by kind; loading and listing the held kinds both use that result, so
 * they agree on what the document contains.
 */
#include "save/integration_save_data.h"

SaveDataType getTypeByName(const std::string& objectName) {
    for (const SaveDataType type : integrationList) {
        // Makes a record merely to ask for its name, so names are kept in one place.
        if (createSaveByType(type)->getObjectName() == objectName) return type;
    }
    return SaveDataType::None;
}

SaveDataType IntegrationSaveData::typeOf(const Json::Member& member) {
    // Tested first, because the member's own name would not lead to Stroll.
    return isMisnamedStroll(member) ? SaveDataType::Stroll : getTypeByName(member.first);
}

std::map<SaveDataType, const Json*> IntegrationSaveData::objectsByType() const {
    std::map<SaveDataType, const Json*> objects;
    // Of two members of one kind the later wins. Unknown names gather under None, erased next. The
    // pointers lead into this document and last until its root is replaced.
    for (const Json::Member& member : members()) objects[typeOf(member)] = &member.second;
    objects.erase(SaveDataType::None);
    if (const auto stroll = objects.find(SaveDataType::Stroll);
        stroll != objects.end() && stroll->second->size() == 0) {
        objects.erase(stroll);
    }
    return objects;
}

void IntegrationSaveData::load() {
    const auto objects = objectsByType();
    // Follows the list, not the document, so the order of loading is fixed.
    for (const SaveDataType type : integrationList) {
        if (const auto object = objects.find(type); object != objects.end()) {
            createSaveByType(type)->loadByParent(*object->second);
        }
    }
}

std::set<SaveDataType> IntegrationSaveData::heldTypes() const {
    std::set<SaveDataType> types;
    for (const auto& [type, object] : objectsByType()) types.insert(type);
    return types;
}

void IntegrationSaveData::keepOnly(const std::set<SaveDataType>& types) {
    Json::Object kept = members();
    // Goes by kind, so a misnamed stroll object stays when Stroll is wanted.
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

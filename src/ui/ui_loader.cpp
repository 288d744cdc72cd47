/*
 * Reads the JSON descriptions of scenes, layouts and actions into tables by key, and answers
 * lookups from them. Construction loads the actions, then the scene list, then a layout for each
 * listed scene; other layouts are read when first asked for. The load methods name the file and
 * the parse methods fill the table, with each record reading itself through a LayoutReader.
 */
#include "ui/ui_loader.h"

#include "core/json.h"
#include "data/table.h"

namespace {

template <class Record>
std::shared_ptr<Record> readRecord(const Json& json) {
    auto record = std::make_shared<Record>();
    LayoutReader reader(json);
    record->read(reader);
    return record;
}

// When two records share a key, the later one replaces the earlier.
template <class Record>
void addRecords(const Json& records, const char* keyMember, RowsByKeycode<Record>& byKey) {
    for (const Json& json : records.elements()) byKey[json[keyMember].asString()] = readRecord<Record>(json);
}

void readList(const std::string& name, const BaseLoader::ValueCallback& parse) {
    BaseLoader::readAndParse(name + ".json", name, parse);
}

}  // namespace

UiLoader::UiLoader() {
    loadActionSet();
    loadActionData();
    loadSceneListAndSceneLoad();
}

std::shared_ptr<UiSceneDataBundle> UiLoader::getUiSceneDataBundle(const std::string& keycode) {
    if (hasScene(keycode)) return scenes_[keycode];
    // Kept apart from the listed scenes, so hasScene and getSceneList do not see these. Asking
    // again gives the same record.
    auto& record = unlistedScenes_[keycode];
    if (!record) {
        record = std::make_shared<UiSceneDataBundle>();
        record->setBackGroundOpacity(UiSceneDataBundle::kOpaque);
    }
    return record;
}

std::shared_ptr<UiObjectGroup> UiLoader::getUiObjectGroup(const std::string& name) {
    // A layout that could not be read is not stored, so the next request tries its file again.
    if (!groups_.contains(name)) loadScene(name);
    return table::find(groups_, name);
}

// The table keeps ownership. Parsing the actions again clears it, so do not hold the pointer
// beyond that.
const UiActionSetBundle* UiLoader::getUiActionSetBundle(const std::string& id) const {
    return table::find(actionSets_, id).get();
}

const UiActionDataBundle* UiLoader::getUiActionDataBundle(const std::string& name) const {
    return table::find(actionData_, name).get();
}

void UiLoader::parseActionSet(const Json& records) {
    actionSets_.clear();
    addRecords(records, "ID", actionSets_);
}

void UiLoader::parseActionData(const Json& records) {
    actionData_.clear();
    addRecords(records, "Name", actionData_);
}

void UiLoader::parseSceneData(const Json& records) {
    addRecords(records, "Name", scenes_);
}

// The group is filled before it replaces an earlier one under the name; whoever still holds the
// old group keeps it unchanged. The objects stay in the file's order.
void UiLoader::parseScene(const std::string& name, const Json& records) {
    auto group = std::make_shared<UiObjectGroup>();
    for (const Json& json : records.elements()) group->push_back(readRecord<UiObjectBundle>(json));
    groups_[name] = group;
}

void UiLoader::loadActionSet() {
    readList("_ui_action_set", [this](const Json& records) { parseActionSet(records); });
}

void UiLoader::loadActionData() {
    readList("_ui_action_data", [this](const Json& records) { parseActionData(records); });
}

void UiLoader::loadSceneListAndSceneLoad() {
    loadSceneList();
    // Needs the list loaded first. loadScene changes the groups and not scenes_, so the loop's
    // iterators stay valid.
    for (const auto& [keycode, record] : scenes_) loadScene(keycode);
}

void UiLoader::loadSceneList() {
    readList("_ui_scene_list", [this](const Json& records) { parseSceneData(records); });
}

void UiLoader::loadScene(const std::string& name) {
    BaseLoader::readAndParse(name + ".json", "_scene", [&](const Json& records) {
        if (!records.isNull()) parseScene(name, records);
    });
}

// A scene's lists of objects.

#include <algorithm>

#include "core/text.h"
#include "engine/log.h"
#include "engine/missing.h"
#include "ui/ui_scene.h"

using vell_util::isEmptyText;

std::vector<VLUiObject*> VLUiScene::living(const ObjectList& list) {
    std::vector<VLUiObject*> objects;
    objects.reserve(list.size());
    for (const ObjectHandle& handle : list) {
        if (VLUiObject* object = handle.get()) objects.push_back(object);
    }
    return objects;
}

std::vector<VLUiObject*> VLUiScene::getObjects() const {
    return living(objects_);
}

void VLUiScene::addObject(const std::string& name, VLUiObject* object) {
    if (!object) return;
    objects_.emplace_back(object);
    if (!isEmptyText(name)) {
        object->setName(name);
        objectsByName_.emplace(name, object);
    }
    checkConvertObject(object);
}

int VLUiScene::removeUiObjectsByTag(const std::string& tag) {
    if (touchedObject_ && touchedObject_->getRemoveTag() == tag) resetTouchObjectWithAllObjects();
    return std::erase_if(objects_, [&](const ObjectHandle& object) { return object && object->getRemoveTag() == tag; });
}

void VLUiScene::removeUiObject(VLUiObject* object) {
    std::erase_if(objects_, [&](const ObjectHandle& handle) { return handle.get() == object; });
    resetTouchObjectWithAllObjects();
}

UiRef VLUiScene::ui(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const UiRef first = getUiObjectByName(path.substr(0, slash));
    const UiRef found = slash == path.npos ? first : first.find(path.substr(slash + 1));
    if (!found) reportMissingObject(path);
    return found;
}

void VLUiScene::reportMissingObject(std::string_view path) const {
    const auto [place, isNew] = missingPaths_.insert(keycode_ + "/" + std::string(path));
    if (!isNew) return;
    engine::log("no layout object %s", place->c_str());
    engine::reportMissing("layout", *place);
}

// Every row of a list adds its own "name_text" and the like, so one name can have thousands of objects. The
// transparent `equal_range` of the standard library walks all of them; the two bounds are each a plain descent.

VLUiObject* VLUiScene::getUiObjectByName(std::string_view name, bool visibleOnly) const {
    for (auto entry = objectsByName_.lower_bound(name); entry != objectsByName_.end() && entry->first == name;
         ++entry) {
        const ObjectHandle& object = entry->second;
        if (object && (!visibleOnly || object->isVisible())) return object.get();
    }
    return nullptr;
}

VLUiObject* VLUiScene::getUiObjectReverseByName(std::string_view name) const {
    const auto first = objectsByName_.lower_bound(name);
    for (auto entry = objectsByName_.upper_bound(name); entry != first;) {
        if (const ObjectHandle& object = (--entry)->second) return object.get();
    }
    return nullptr;
}

VLUiObject* VLUiScene::getUiObjectByVisibleSwitchCode(const std::string& code) const {
    if (isEmptyText(code)) return nullptr;
    const std::vector<VLUiObject*> objects = getObjects();
    const auto found = std::ranges::find(objects, code, &VLUiObject::getLinkGameCommand);
    return found == objects.end() ? nullptr : *found;
}

int VLUiScene::getUiObjectActionCount() const {
    return std::ranges::count_if(getObjects(),
                                 [](VLUiObject* object) { return object->getState() != VLUiState::Default; });
}

std::vector<VLUiObject*> VLUiScene::getRepeatArray(const std::string& name) const {
    std::vector<VLUiObject*> copies;
    if (const auto found = repeatLists_.find(name); found != repeatLists_.end()) {
        for (const ObjectHandle& copy : found->second) copies.push_back(copy.get());
    }
    return copies;
}

void VLUiScene::addBookMarkObject(const std::string& name, VLUiObject* object) {
    if (object && !name.empty()) bookmarks_[name] = object;
}

VLUiObject* VLUiScene::getBookMarkObject(const std::string& name) const {
    const auto found = bookmarks_.find(name);
    return found == bookmarks_.end() ? nullptr : found->second.get();
}

void VLUiScene::setPopupTitle(const std::string& title) {
    UiRef(getUiObjectByName("popup_title_text")).text(title);
}

// How names in the layout data are bound to the game's code.

#include "core/text.h"
#include "ui/ui_manager.h"

namespace {

/// A copy of the entry, or an empty one.
template <class Map>
typename Map::mapped_type entryOf(const Map& map, const std::string& key) {
    // Looks up without inserting, so asking for an unknown name leaves the map as it was. The
    // empty entry is 0 for a counter and an empty function for a callback.
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace

void VLUiManager::setEssentialComponent(std::shared_ptr<VLUiEssentialComponent> component) {
    // Null is swapped for the default component, which is why the other methods use the pointer
    // unchecked.
    essentialComponent_ = component ? std::move(component) : std::make_shared<VLUiEssentialComponent>();
}

void VLUiManager::addSceneCreator(const std::string& keycode, SceneCreator creator) {
    // An empty creator is allowed: createScene then builds a plain VLUiScene.
    sceneCreators_[keycode] = std::move(creator);
}

void VLUiManager::addSceneBeginNetworkFunction(const std::string& keycode, NetworkStartFunction function) {
    beginNetworkFunctions_[keycode] = std::move(function);
}

VLUiManager::NetworkStartFunction VLUiManager::getInitNetworkFunction(const std::string& keycode) const {
    // An empty result tells updateNextPushScene to open the scene without waiting.
    return entryOf(beginNetworkFunctions_, keycode);
}

void VLUiManager::addCommandFunction(const std::string& name, CommandFunction function) {
    commandFunctions_[name] = std::move(function);
}

void VLUiManager::setCommandFunction(VLUiScene* /*scene*/, VLUiObject* object, const std::string& name) const {
    // The object gets its own copy, so registering the name again later doesn't change objects
    // already set up.
    if (object) object->setCommandFunction(entryOf(commandFunctions_, name));
}

void VLUiManager::initializeCommonCommandFunction() {
    addCommandFunction("push_scene", [this](const auto& parameter) { pushSceneCommand(parameter); });
    // Goes through popScene, so a white-listed top scene stays open.
    addCommandFunction("pop_scene", [this](const auto& parameter) { popSceneCommand(parameter); });
    addCommandFunction("set_scene_state", [](const CommandFunctionParameter& parameter) {
        if (parameter.sourceScene) parameter.sourceScene->setSceneStateWithCommand(parameter);
    });
}

bool VLUiManager::pushSceneCommand(const CommandFunctionParameter& parameter) {
    // A blank key counts as done with nothing pushed; an unlisted keycode or a critical error
    // gives false.
    return vell_util::isEmptyText(parameter.key1) || pushScene(parameter.key1);
}

void VLUiManager::popAllSceneCommand(const CommandFunctionParameter&) {
    // Only a flag, so the scene whose button ran this command isn't removed in the middle of its
    // own handler.
    if (!isCriticalError()) popAllRequested_ = true;
}

void VLUiManager::pushModifyActionKeycode(const std::string& keycode, std::int64_t amount) {
    // A counter wraps rather than overflows: balances come close to the limit, and only a refresh empties it.
    std::int64_t& counter = modifyActionKeycodes_[keycode];
    // The sum is unsigned because signed overflow is undefined. Negative amounts still work: 100
    // and -30 give 70.
    counter = static_cast<std::int64_t>(static_cast<std::uint64_t>(counter) + amount);
}

std::int64_t VLUiManager::getModifyActionKeycode(const std::string& keycode) const {
    return entryOf(modifyActionKeycodes_, keycode);
}

void VLUiManager::refreshUiAction(Node* node, const std::string& action, const std::string& keycode) {
    const std::int64_t change = getModifyActionKeycode(keycode);
    // Changes that cancel out, such as +50 and -50, count as no change.
    if (change != 0) essentialComponent_->refreshUiAction(node, action, keycode, change);
}

std::string VLUiManager::convertDataWithText(const std::string& first, const std::string& second) {
    return essentialComponent_->convertDataWithText(first, second);
}

std::string VLUiManager::convertDataWithTexturePath(const std::string& path) {
    return essentialComponent_->convertDataWithTexturePath(path);
}

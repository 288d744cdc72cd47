#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/singleton.h"
#include "ui/ui_bundles.h"

/// The scene list, the layouts and the action library, read at first use. A broken file gives no records.
class UiLoader : public Singleton<UiLoader> {
public:
    UiLoader();

    /// Whether the scene list holds the keycode.
    bool hasScene(const std::string& keycode) const { return scenes_.contains(keycode); }
    const RowsByKeycode<UiSceneDataBundle>& getSceneList() const { return scenes_; }

    /// Never null: a keycode that the list lacks gets the record of an opaque scene without actions.
    std::shared_ptr<UiSceneDataBundle> getUiSceneDataBundle(const std::string& keycode);
    /// The layout of a scene or of a group, read now if it was not yet; null when its file is unusable.
    std::shared_ptr<UiObjectGroup> getUiObjectGroup(const std::string& name);
    /// These two answer null for an unknown name.
    const UiActionSetBundle* getUiActionSetBundle(const std::string& id) const;
    const UiActionDataBundle* getUiActionDataBundle(const std::string& name) const;

    /// Each takes the array of its file. Actions replace all earlier ones; scenes are added to them.
    void parseActionSet(const Json& records);
    void parseActionData(const Json& records);
    void parseSceneData(const Json& records);
    void parseScene(const std::string& name, const Json& records);

private:
    void loadActionSet();
    void loadActionData();
    void loadSceneListAndSceneLoad();
    void loadSceneList();
    void loadScene(const std::string& name);

    RowsByKeycode<UiActionSetBundle> actionSets_;
    RowsByKeycode<UiActionDataBundle> actionData_;
    RowsByKeycode<UiSceneDataBundle> scenes_;
    RowsByKeycode<UiSceneDataBundle> unlistedScenes_;
    RowsByKeycode<UiObjectGroup> groups_;
};

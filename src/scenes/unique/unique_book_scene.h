#pragma once

#include "scenes/unique/unique_dog_views.h"
#include "ui/ui_scene.h"

class VLUiSceneBase;

/// The album's other half: a cell for each unique dog, filled once that dog is adopted.
class VLUiSceneUDogCollection : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_udog_collection";

    bool initialize() override;
    /// Binds the way back to the yard's album. The yard calls it right after the push.
    void createBaseCollectionButton(VLUiSceneBase& yard);

private:
    void redrawCollectionList();
    void drawCollectionGroup(const UniqueDogPtr& dog, UiRef cell);
    void createInfoPopup(const UniqueDogPtr& dog);
};

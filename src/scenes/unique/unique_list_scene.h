#pragma once

#include "data/unique_dog_loader.h"
#include "ui/ui_scene.h"

class VLUiSceneBase;

/// Every unique dog, one to a row, which leads to the screen for the stage that its adoption has reached.
/// The list poses as one of the yard's menus: the bottom bar shows through, and it passes the bar's taps on.
class VLUiSceneGaevolution : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_gaevolution";

    bool initialize() override;
    void refresh() override;
    void update(float dt) override;

private:
    void createCloseButton(VLUiSceneBase& yard);
    void redrawGaevolutionList();
    static void drawGaevolutionGroup(const UniqueDogBundle& dog, UiRef row);
};

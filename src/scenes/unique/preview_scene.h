#pragma once

#include "scenes/unique/unique_dog_scene.h"

/// A locked dog: what it would pay, and what it takes to bring it out.
class VLUiSceneGaevolutionPrevious : public UniqueDogScene {
public:
    static constexpr char kKeycode[] = "scene_gaevolution_previous";

private:
    void drawDetails(const UniqueDogPtr& dog) override {
        drawUnlockCondition(*dog, ui("name_condition"), ui("name_appear_explan"));
    }
};

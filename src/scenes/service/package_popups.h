#pragma once

#include "ui/ui_scene.h"

// The two package offers. Nothing is on sale in this edition, so each only says so and can be closed.

class VLUiScenePackagePopup : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_package_popup";
};

class VLUiSceneLimitedPackagePopup : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_limited_package_popup";
};

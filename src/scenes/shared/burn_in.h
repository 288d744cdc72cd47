#pragma once

#include "progress/game_config_progress.h"
#include "ui/ui_scene.h"

/// Shows the scene's veil exactly while the option that spares the display is on.
inline void applyBurnInOption(const VLUiScene& scene) {
    scene.ui("name_burnin_object").show(GameConfigProgress::getInstance()->getBurnIn());
}

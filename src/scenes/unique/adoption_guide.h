#pragma once

#include "scenes/shared/paged_guide.h"

/// How unique dogs are found, adopted and trained. The list opens it at the player's first visit.
class VLUiSceneGaevolutionGuide : public PagedGuide {
public:
    static constexpr char kKeycode[] = "scene_gaevolutionguide_popup";

    bool initialize() override {
        PagedGuide::initialize();
        openPages(kPageCount);
        return true;
    }

private:
    static constexpr int kPageCount = 5;
};

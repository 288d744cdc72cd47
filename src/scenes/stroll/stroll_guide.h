#pragma once

#include "scenes/shared/paged_guide.h"

/// The stroll's guide. It counts as seen from the moment that it opens.
class VLUiSceneStrollGuide : public PagedGuide {
public:
    static constexpr char kKeycode[] = "scene_strollguide_popup";

    bool initialize() override;

private:
    void createFootPrintButton();
};

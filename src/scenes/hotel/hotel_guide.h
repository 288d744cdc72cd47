#pragma once

#include "scenes/shared/paged_guide.h"

/// The hotel's guide. Opening it saves it as seen.
class VLUiSceneHotelGuide : public PagedGuide {
public:
    static constexpr char kKeycode[] = "scene_hotelguide_popup";

    bool initialize() override;
};

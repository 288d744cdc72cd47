#pragma once

#include <cstdint>
#include <string>

#include "ui/ui_scene.h"

class VLUiSceneHotel;

/// Offers the hotel's next extension. Its opener calls `setParent` right after the push.
class VLUiSceneHotelExtendPopup : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_hotel_extend_popup";

    bool initialize() override;
    void setParent(VLUiSceneHotel* hotel);

private:
    void setPopup();
    void extend(const std::string& moneyId, std::int64_t price);

    engine::Weak<VLUiSceneHotel> hotel_;
};

#pragma once

#include <cstdint>
#include <memory>

#include "core/property.h"
#include "scenes/stroll/stroll_scene.h"

/// Which set-up has filled a stroll result popup.
enum class ResultType { None = 0, AddTimeOffer = 1, StrollResult = 2, Box = 3, ShopDraw = 4 };

/// The chain of popups that ends a stroll: the offer of more time, the result, then one for each box, the last of
/// which ends the stroll. The costume shop shows its draw in one too. An opener calls one set-up right after the push.
class VLUiSceneStrollReward : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_stroll_result_popup";

    bool initialize() override;

    PROPERTY(ResultType, Type);
    /// Null for a draw of the shop.
    VLUiSceneStroll* getStrollScene() const { return scene_.get(); }

    void setAdPopup(VLUiSceneStroll* stroll);
    /// Closes the offer of more time, and goes on to the result.
    void declineAddTime();

    /// Only shows the foot prints; the caller pays them.
    void setResultPopup(VLUiSceneStroll* stroll, std::int64_t footPrints, std::int64_t boxes);
    /// Opens one box, and pays what it holds.
    void setRewardBoxPopup(VLUiSceneStroll* stroll, std::int64_t boxesLeft);
    /// Draws one costume piece, grants it and saves.
    void setCostumeShopBuyPopup();

private:
    class AddTimeOffer;

    UiRef openPage(ResultType type, VLUiSceneStroll* stroll, const char* parentName);
    void watchAddTimeVideos();
    void leadToNextBox(UiRef page, std::int64_t boxesLeft);

    engine::Weak<VLUiSceneStroll> scene_;
    std::shared_ptr<AddTimeOffer> offer_;
};

#pragma once

#include "scenes/stroll/stroll_side_scene.h"

/// The costume shop. It sells draws of one costume piece, for a video every three hours or for poop. The piece is
/// granted by the popup that follows the draw's animation, so the shop cannot be left until then.
class VLUiSceneCostumeShop : public StrollSideScene {
public:
    static constexpr char kKeycode[] = "scene_costume_shop";

    /// Whether the video draw's cool time is over.
    static bool isVideoDrawReady();

    bool initialize() override;
    void update(float dt) override;

    /// A draw is under way, from its video or its payment to the end of its animation.
    bool getIsShowAd() const { return isShowAd; }

private:
    static constexpr float kAdButtonRefreshSeconds = 1;

    bool canLeave() const override { return !isShowAd; }

    void createBuyAdButton();
    void createBuyShitButton();
    void startVideoDraw();
    static void payVideoDraw();
    void askPoopDraw();
    void confirmPoopDraw();
    void playBuyEffect();
    void finishDraw();
    void updateShopDog(float dt);

    float dogFrameTime = 0;
    bool dogFrameToggle = false;
    bool isBuyEffect = false;
    float adButtonTime = kAdButtonRefreshSeconds;
    bool isShowAd = false;
};

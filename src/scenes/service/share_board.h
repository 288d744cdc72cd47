#pragma once

#include <string>

#include "core/date_time.h"
#include "progress/share_photo_progress.h"
#include "scenes/shared/banner_scene.h"

/// The daily board of photo shares: each of three channels pays once a calendar day, and all three together pay an
/// extra reward. A share that completes after the board has closed still pays.
class VLUiSceneMaskKingPopup : public VLUiSceneBanner {
public:
    static constexpr char kKeycode[] = "scene_maskdogking_popup";
    static constexpr int kChannelCount = 3;

    bool initialize() override;
    void update(float dt) override;
    /// Has the next frame show the day's shares anew.
    void requestRedraw() { needsRedraw_ = true; }

    /// Asks for the permission, and then shares for that slot.
    void runWeibo(SharePhotoType slot);
    /// The first two slots by way of Twitter, for an edition without Weibo. No button leads here.
    void runFacebook();
    void runTwitter();

private:
    // share_board.cpp: the looks.
    void createEffectParent();
    void redraw();
    void drawSlotStatus(SharePhotoType slot, const std::string& side);
    void drawExtraRewardStatus();
    void drawGauge(int shareCount);

    // share_board_rewards.cpp: the buttons.
    void createButtons();
    void pressWeiboButton(SharePhotoType slot);
    void takeExtraReward();

    engine::Weak<engine::Node> effectParent_;
    bool needsRedraw_ = false;
    vell_util::DateTime lastSeenTime_;
};

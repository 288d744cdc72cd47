#pragma once

#include <map>

#include "data/upgrade_loader.h"
#include "scenes/stroll/stroll_side_scene.h"

/// The list of the stroll's upgrades, headed by its two video offers.
class VLUiSceneStrollUpgrade : public StrollSideScene {
public:
    static constexpr char kKeycode[] = "scene_stroll_upgrade";

    bool initialize() override;
    void update(float dt) override;

    PROPERTY(bool, RefreshUpgradeGroup);  ///< The list is redrawn in the next frame.

private:
    void redrawList();
    void drawUpgradeGroup(const StrollUpgradeInfoBundle& upgrade, UiRef row);
    void buy(const StrollUpgradeInfoBundle& upgrade);
    void offerVideo(StrollUpgradeType type);
    void updateVideoRow(StrollUpgradeType type, UiRef row);
    bool takeWatchedMark(StrollUpgradeType type) const;

    std::map<StrollUpgradeType, UiRef> videoRows_;
};

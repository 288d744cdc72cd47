#pragma once

#include <string>

#include "model/dog.h"
#include "progress/copy_machine_progress.h"
#include "ui/ui_scene.h"

/// The inside of the copy machine: the dog that is chosen or being copied, the time left and the three upgrades.
/// When the copy finishes, it gives way to the result popup.
class VLUiSceneCopyMachinePopup : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_copy_machine_popup";

    bool initialize() override;
    void update(float dt) override;

    /// Chooses the hotel dog that the start button copies. Ignored while a copy runs.
    void setSelectDog(DogId id, const std::string& keycode);

private:
    // copy_machine_popup.cpp
    void createCancelButton();
    void createStartButton();
    void createCopyCancelButton();
    void createCloseButton();
    void startCopy();
    void askToCancelCopy();
    void cancelCopy();
    void checkCopy();
    void redraw();
    void drawDogStatus();
    void setDogText(const std::string& keycode);
    void drawGaugeStatus();
    void drawButtonStatus();

    // copy_machine_upgrades.cpp
    void drawUpgrades();
    void drawAdCooltime();
    void runRowCommand(CopyMachineUpgradeType type);
    static void showAd();
    static void showAdSuccess();

    DogId selectDogId = 0;
    std::string selectDogKeycode;  ///< Empty while no dog is chosen.
    UiRef videoRow;
    bool refreshPopup = false;  ///< Asks the next update to redraw everything.
};

// What each state of the main state machine sets up, runs and tears down.

#include "account/flows.h"
#include "account/network_component.h"
#include "app/cheat_controller.h"
#include "app/connections.h"
#include "app/registries.h"
#include "app/tsl_main.h"
#include "app/ui_essential_component.h"
#include "engine/director.h"
#include "net/network_manager.h"
#include "progress/common_progress.h"
#include "progress/costume_progress.h"
#include "progress/game_config_progress.h"
#include "save/save_sync.h"
#include "scenes/hotel/hotel_guide.h"
#include "scenes/hotel/hotel_scene.h"
#include "scenes/play/play_scene.h"
#include "scenes/popups/guide_popup.h"
#include "scenes/service/macro_popup.h"
#include "scenes/service/title_scene.h"
#include "scenes/stroll/stroll_guide.h"
#include "scenes/stroll/stroll_scene.h"
#include "ui/ui_manager.h"

namespace {

// Below the console's 9999, so the console stays above the screens.
constexpr int kUiZOrder = 1000;

GameConfigProgress& config() {
    return *GameConfigProgress::getInstance();
}

void freeUnusedTextures() {
    engine::director().textures().removeUnused();
}

/// A single pop must never leave the player without a screen.
void protectModeScenes() {
    // The list is emptied first, so that it holds just the main scenes of the three play modes.
    uiManager().resetWhiteList();
    for (const char* keycode : {VLUiSceneBase::kKeycode, VLUiSceneStroll::kKeycode, VLUiSceneHotel::kKeycode}) {
        uiManager().addWhiteList(keycode);
    }
}

void offerCoupons() {
    CommonProgress::getInstance()->setShowCouponMenu(1);
}

}  // namespace

void TslMain::initState(MainState state) {
    switch (state) {
        case MainState::GameStart: return initGameStart();
        case MainState::Logo: return;
        case MainState::Title: return initTitle(backgroundIndex);
        case MainState::GamePlay: return initGamePlay(backgroundIndex);
        case MainState::Stroll: return initStroll();
        case MainState::Hotel: return initHotel();
    }
}

// The other states have no work of their own per step. The branches exclude each other, so the
// step in which the logo hands over to the title runs nothing further here.
void TslMain::updateState(float dt) {
    if (mainState == MainState::Logo) {
        updateLogo();
    } else if (mainState == MainState::GamePlay) {
        updateGamePlay(dt);
    }
}

// Gets the state that is being left; `mainState` already holds the next one. The three play modes
// share one tear-down.
void TslMain::uninitState(MainState state) {
    switch (state) {
        case MainState::GameStart:
        case MainState::Logo: return;
        case MainState::Title: return uninitTitle();
        case MainState::GamePlay:
        case MainState::Stroll:
        case MainState::Hotel: return uninitPlayMode();
    }
}

// The order matters: the hooks come first because later steps may call through them, and the
// components, classes and commands are in place before any scene is pushed. This runs inside the
// constructor, so the object passes itself on as `this` and does not ask for the singleton that is
// still being made.
void TslMain::initGameStart() {
    connectLayers();
    NetworkManager::getInstance()->setEssentialComponent(std::make_shared<TslNetworkEssentialComponent>());
    uiManager().setEssentialComponent(std::make_shared<UiEssentialComponent>());
    uiManager().createLetterBox();
    test_ui_creatores::initializeCreatores();
    test_ui_command_functions::initializeCommandFunctions();
    protectModeScenes();
    test_ui_begin_network_functions::initializeBeginNetworkFunctions();
    addChild(&uiManager(), kUiZOrder);
    // A nested change: it returns here with the logo state set, and the constructor's outer call
    // then has nothing left to do.
    setMainState(MainState::Logo);
    CheatController::getInstance()->initCheatLayer(this);
}

// The logo state ends in the first logic step that finds it, without waiting for a time.
void TslMain::updateLogo() {
    setMainState(MainState::Title);
}

void TslMain::initTitle(int background) {
    freeUnusedTextures();
    uiManager().popAllScene();
    if (auto* title = pushScene<VLUiSceneTitle>()) title->redrawBackground(background);
    CostumeProgress::getInstance()->initalize();
}

void TslMain::uninitTitle() {
    uiManager().popAllScene();
    // The reply brings the advertising rates; its word on coupons is overruled.
    offerCoupons();
    AccountFlowManager::ShowCouponMenu([](const FlowResult&) { offerCoupons(); });
    // The three hide flags live in the configuration and are reset here, so that play starts with
    // the UI shown.
    config().setLeftUiHide(false);
    config().setRightUiHide(false);
    config().setAllUiHide(false);
}

void TslMain::initGamePlay(int background) {
    freeUnusedTextures();
    uiManager().popAllScene();
    auto* yard = pushScene<VLUiSceneBase>();
    if (yard) yard->redrawBackground(background);
    // With the guide flag unset, the guide opens over the field and the offline popup is left out.
    // Otherwise the popup is made, provided that the field scene could be pushed.
    if (!config().getGuide()) {
        if (auto* guide = pushScene<VLUiSceneGuide>()) guide->setDefaultGuide();
        CommonProgress::getInstance()->setLoadServer(false);
    } else if (yard) {
        yard->createOfflinePopup();
    }
}

void TslMain::updateGamePlay(float dt) {
    MacroPopupController::getInstance()->update(dt);
}

void TslMain::initStroll() {
    uiManager().popAllScene();
    if (auto* stroll = pushScene<VLUiSceneStroll>()) stroll->setRandomBackground();
    // The guide is pushed after the mode's own scene, so that it lies on top and closing it
    // uncovers the stroll.
    if (!config().getStrollGuide()) pushScene<VLUiSceneStrollGuide>();
}

void TslMain::initHotel() {
    uiManager().popAllScene();
    pushScene<VLUiSceneHotel>();
    if (!config().getHotelGuide()) pushScene<VLUiSceneHotelGuide>();
}

void TslMain::uninitPlayMode() {
    // The save comes before the scenes go and before the next mode is set up, so the progress of
    // the mode being left is handed over first.
    saveAll();
    uiManager().popAllScene();
}

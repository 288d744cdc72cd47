/*
 * Fills the hook tables through which lower layers reach the network, the texts, the UI, the main
 * state machine and the save store. Control comes back through these hooks later: a rule changes
 * money or a save fails, and the stored lambda passes the call upward. Lower layers thus need no
 * include of the higher ones. `connectLayers` runs at the head of the game's start, ahead of the
 * UI set-up and the first scene.
 */
#include "app/connections.h"

#include <memory>

#include "account/network_flow_progress.h"
#include "app/rule_connections.h"
#include "app/tsl_main.h"
#include "core/hooks.h"
#include "data/text_loader.h"
#include "engine/director.h"
#include "engine/event_scope.h"
#include "engine/files.h"
#include "net/network_manager.h"
#include "platform/kept_file_hooks.h"
#include "progress/rule_hooks.h"
#include "save/save_store.h"
#include "ui/ui_manager.h"

namespace {

void connectCore() {
    // The manager is fetched at each call and not captured, so connecting does not depend on its
    // having been created yet.
    coreHooks().serverTime = [] { return NetworkManager::getInstance()->getServerTime(); };
    coreHooks().text = [](const std::string& key) { return textOf(key); };
}

void connectRulesToScreens() {
    auto* hooks = RuleHooks::getInstance();
    hooks->moneyModified = [](const std::string& moneyId, std::int64_t amount) {
        uiManager().pushModifyActionKeycode(moneyId, amount);
    };
    // Answers null when the hotel scene is not there or is not a `HotelView`, so a caller has to
    // test the result.
    hooks->findHotelView = [] { return dynamic_cast<HotelView*>(uiManager().getScene("scene_hotel")); };
}

void connectLoadingScreen() {
    NetworkFlowProgress::getInstance()->setUiHooks({
        .setTouchLock = [](bool locked) { uiManager().setTouchLock(locked); },
        .isScene = [](const std::string& keycode) { return uiManager().isScene(keycode); },
        .pushSceneOnce = [](const std::string& keycode) { uiManager().pushSceneOnce(keycode); },
        .popSceneOnce = [](const std::string& keycode) { uiManager().popSceneOnce(keycode); },
    });
}

void connectSaveStore() {
    // A save that cannot be loaded ends the game with the given line instead of letting it run on.
    SaveStoreState::getInstance()->cannotLoad = [](const std::string& line) { engine::director().endWithError(line); };
    engine::setPutOffFlushReporter(noteDirectoryFlush);
    // Opens a save pass of the kind that fits the engine's event. The shared pointer keeps the
    // pass open for as long as the engine holds it.
    engine::setEventOpener([](engine::Event event) {
        using enum SavePass::For;
        return std::make_shared<SavePass>(event == engine::Event::Frame  ? AFrame
                                          : event == engine::Event::Wake ? AWake
                                                                         : AnEvent);
    });
    // The install key, the achievements and the best scores are the player's too, kept beside the save records.
    KeptFileHooks::getInstance()->reportWrite = noteKeptFileWrite;
    KeptFileHooks::getInstance()->remember = rememberKeptFile;
}

void connectModes() {
    // Asks for the change at the next logic step, so that a caller inside a running mode does not
    // have its scenes torn down under it.
    MainStateHooks::getInstance()->setMainStateNext = [](MainState state) {
        TslMain::getInstance()->setMainStateNext(state);
    };
}

}  // namespace

void connectLayers() {
    connectCore();
    connectRules();
    connectRulesToScreens();
    connectLoadingScreen();
    connectModes();
    connectSaveStore();
}

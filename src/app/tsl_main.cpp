/*
 * Drives the state machine and the logic step, and decides who gets the input. A step first
 * applies a requested state change, then runs the logs, the state's own work, the play time, the
 * cool times and the sound, and last writes the backups that have gathered. Touches go to the
 * console first and reach the UI manager if the console leaves them and a scene exists. What a
 * state sets up and tears down is reached through `initState` and `uninitState`.
 */
#include "app/tsl_main.h"

#include <utility>

#include "app/cheat_controller.h"
#include "engine/files.h"
#include "model/saturate.h"
#include "net/network_manager.h"
#include "platform/sound_play.h"
#include "progress/common_progress.h"
#include "progress/cool_times.h"
#include "progress/log_progress.h"
#include "save/save_store.h"
#include "scenes/shared/backdrop.h"
#include "ui/ui_manager.h"

namespace {

void flushBackUps() {
    // Does nothing until a backup is asked for. The two scope objects live to the end of the
    // function, so they span the whole run of writes, and the list is emptied after the loop has
    // read it.
    if (!getBackUpSave()) return;
    const engine::DirectoryFlushes run;
    const SavePass pass(SavePass::For::SeveralKinds);
    for (const SaveDataType type : getBackUpTypeList()) saveBackUp(type);
    clearBackUpTypeList();
}

bool hasScene() {
    return uiManager().getSceneCount() > 0;
}

}  // namespace

TslMain::TslMain() {
    setMainState(MainState::GameStart);
}

// By the time the old state is torn down, `mainState` already names the new one, so the tear-down
// gets the old one as an argument. The background is drawn by lot before `initState`, which hands
// it to the title and the field. Set-up may call this method again, as the game's start does to
// reach the logo.
void TslMain::setMainState(MainState state) {
    const MainState previous = std::exchange(mainState, state);
    timeInState = 0;
    uninitState(previous);
    backgroundIndex = getRandomBackgroundIndex();
    initState(state);
}

void TslMain::updateGame(float dt) {
    NetworkManager::getInstance()->updateServerTime(dt);
    // Comes before `updateState`, so that a requested state gets its own work in this same step.
    updateMainStateChange();
    LogProgress::getInstance()->updateLog(dt);
    updateState(dt);
    updatePlayTime(dt);
    updateCoolTimes(dt);
    SoundPlay::getInstance()->update(dt);
    timeInState += dt;
    flushBackUps();
}

void TslMain::updateMainStateChange() {
    // The request is emptied before the change begins, so one made during the set-up is kept for
    // the next step and not wiped.
    if (const std::optional<MainState> state = std::exchange(nextState, std::nullopt)) setMainState(*state);
}

// The step that counts a second adds no time of its own, so a second of play time is 61 steps.
void TslMain::updatePlayTime(float dt) {
    if (playTimeAccumulator > 1) {
        playTimeAccumulator -= 1;
        auto* progress = CommonProgress::getInstance();
        progress->setPlayTime(saturatedSum<std::int64_t>(progress->getPlayTime(), 1));
    } else {
        playTimeAccumulator += dt;
    }
}

void TslMain::updateCoolTimes(float dt) {
    advanceCoolTimes(dt);
}

bool TslMain::touchesBegan(const engine::Touch& touch) {
    return giveToConsole(touch) || (hasScene() && uiManager().touchesBegan(touch));
}

bool TslMain::giveToConsole(const engine::Touch& touch) {
    auto* console = CheatController::getInstance();
    if (console->isOpen()) {
        console->touchesBeganCheatLayer(touch);
        // Taken even if this very touch closed the panel, or it would also press whatever lies
        // beneath.
        return true;
    }
    if (console->isButtonTouched(toLocal(touch.location))) console->setCheatLayer();
    // Reads the state anew: the touch that has just opened the panel counts as taken too.
    return console->isOpen();
}

bool TslMain::touchesMoved(const engine::Touch& touch) {
    return hasScene() && uiManager().touchesMoved(touch);
}

bool TslMain::touchesEnded(const engine::Touch& touch) {
    return hasScene() && uiManager().touchesEnded(touch);
}

void TslMain::keyBegan(engine::Key key) {
    CheatController::getInstance()->keyBeganCheatLayer(key);
}

void TslMain::keyEnded(engine::Key key) {
    if (key == engine::Key::Back && hasScene()) uiManager().controlBackKeyPressed();
}

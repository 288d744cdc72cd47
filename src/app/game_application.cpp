/*
 * Ties the platform's life cycle to the game: launching sets the frame interval, runs the root
 * scene and starts the advertising SDK, and the background and foreground calls stop and restart
 * the director in mirror order of need.
 */
#include "app/game_application.h"

#include "app/tsl.h"
#include "core/log.h"
#include "core/version.h"
#include "engine/director.h"
#include "platform/upltv_bridge.h"
#include "save/save_store.h"

using engine::director;

namespace {

constexpr int kAdvertisingZone = 0;

}  // namespace

bool GameApplication::onLaunched() {
    director().setFrameInterval(static_cast<float>(1.0 / getGameFPS()));
    director().runScene(Tsl::createScene());
    vell_util::printAndroidLog("initSdkByZone start");
    UpltvBridge::initSdkByZone(kAdvertisingZone);
    return true;
}

void GameApplication::onBackground() {
    director().pause();
    director().setAnimating(false);
    UpltvBridge::onApplicationFocus(false);
    // A system may end a game in the background without another call, so the progress is written
    // now.
    saveAllClient();
}

void GameApplication::onForeground() {
    director().resume();
    director().setAnimating(true);
    UpltvBridge::onApplicationFocus(true);
}

/*
 * Keeps the touch lock and the loading scene in step with a count of open waits, reaching the UI
 * through the hooks alone.
 */
#include "account/network_flow_progress.h"

namespace {

constexpr char kLoadingScene[] = "scene_network_loading";

}  // namespace

void NetworkFlowProgress::start(Type type) {
    ++networkCount_;
    if (type == Type::Blocking) {
        blockScreen();
    }
}

void NetworkFlowProgress::end() {
    --networkCount_;
    // Silent waits count too: with one blocking and one silent wait open, the first `end` leaves 1
    // and the screen stays held.
    if (networkCount_ <= 0) {
        freeScreen();
    }
}

void NetworkFlowProgress::init() {
    networkCount_ = 0;
    lastResultCode_ = ResultCode::kSuccess;
}

void NetworkFlowProgress::blockScreen() const {
    if (ui_.setTouchLock) {
        ui_.setTouchLock(true);
    }
    const bool isShown = ui_.isScene && ui_.isScene(kLoadingScene);
    if (!isShown && ui_.pushSceneOnce) {
        ui_.pushSceneOnce(kLoadingScene);
    }
}

void NetworkFlowProgress::freeScreen() const {
    if (ui_.setTouchLock) {
        ui_.setTouchLock(false);
    }
    if (ui_.popSceneOnce) {
        ui_.popSceneOnce(kLoadingScene);
    }
}

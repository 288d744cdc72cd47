/*
 * Drives the title from a clock in `update`: past half a second it may stop for the terms, and at
 * three seconds it starts the login. The login's result leads either to the update prompt or to
 * `loadAll`. Apart from the clock, each frame also asks whether loading is complete and, if so,
 * requests the game's main state.
 */
#include "scenes/service/title_scene.h"

#include <utility>

#include "account/flows.h"
#include "core/settings.h"
#include "progress/common_progress.h"
#include "progress/game_config_progress.h"
#include "save/save_sync.h"
#include "scenes/main_state.h"
#include "scenes/service/terms_popup.h"
#include "scenes/shared/backdrop.h"
#include "ui/content_common.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kTermsAtSeconds = 0.5f;
constexpr float kLoginAtSeconds = 3;

}  // namespace

void VLUiSceneTitle::redrawBackground(int index) {
    ui("name_background").picture(getBackgroundPicture(index));
}

void VLUiSceneTitle::update(float dt) {
    VLUiScene::update(dt);
    if (elapsedSeconds_ >= kLoginAtSeconds) {
        // `exchange` sets the flag and answers its old value, so only the first frame past the
        // threshold logs in.
        if (!std::exchange(loginStarted_, true)) {
            AccountFlowManager::login(guarded([this](const FlowResult& result) { finishLogin(result); }));
        }
    } else if (isHeldByTerms()) {
        // No time is added while the terms hold the title, so the clock rests just above 0.5 and
        // cannot reach the login.
        offerTermsOnce();
    } else {
        elapsedSeconds_ += dt;
    }
    if (CommonProgress::getInstance()->getLoadComplete()) setMainStateNext(MainState::GamePlay);
}

bool VLUiSceneTitle::isHeldByTerms() const {
    return elapsedSeconds_ > kTermsAtSeconds && getTermsPrompt() && !GameConfigProgress::getInstance()->getTerms();
}

void VLUiSceneTitle::offerTermsOnce() {
    auto* progress = CommonProgress::getInstance();
    // Held frames come here again and again; this shared flag keeps them from pushing another
    // popup.
    if (progress->getTermsCheck()) return;
    if (auto* terms = pushScene<VLUiSceneTermsPopup>()) terms->setTitleView();
    progress->setTermsCheck(true);
}

void VLUiSceneTitle::finishLogin(const FlowResult& result) {
    if (!ResultCode::isUpdateRequired(result.code)) return loadAll();
    showUpdateMessage();
    createUpdateButton();
}

void VLUiSceneTitle::showUpdateMessage() {
    ui("name_update_parent").show();
}

void VLUiSceneTitle::createUpdateButton() {
    ui("name_update_button").onTap([] { VLUiContentCommon::openURL(settings().storeUrl); });
}

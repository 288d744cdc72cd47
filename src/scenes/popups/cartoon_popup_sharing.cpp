// Saving and sharing the finished cartoon. Every answer comes in a later frame, when the maker may be closed.

#include "account/network_flow_progress.h"
#include "data/text_loader.h"
#include "platform/platform.h"
#include "progress/gaevolution_progress.h"
#include "progress/quest_progress.h"
#include "scenes/popups/cartoon_popup.h"
#include "scenes/shared/album.h"
#include "scenes/shared/feedback.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kStoragePermission = 1;

std::string shareText() {
    return textOf("sharp_Halvorine") + " " + textOf("CartoonTag");
}

// Needs no maker, so a share still counts after the player has left it. The test of the top scene
// keeps the pop from closing another scene instead.
void closeMakerAndCountCartoon() {
    if (uiManager().isTopScene(VLUiSceneCartoon::kKeycode)) uiManager().popScene();
    GaevolutionProgress::getInstance()->addUDogOpenCondition(UnlockCounter::CartoonShared, 1);
    QuestProgress::getInstance()->addQuestValue(QuestType::shareCartoon, 1);
}

void endMicroblogShare(ShareResult result) {
    // Ends what start began, whatever the result, so a failed share doesn't leave the network flow
    // running.
    NetworkFlowProgress::getInstance()->end();
    if (result != ShareResult::Success) return;
    // Success counts in two ways: here as a share, and in closeMakerAndCountCartoon as a shared
    // cartoon.
    GaevolutionProgress::getInstance()->addUDogOpenCondition(UnlockCounter::SharedToNetwork, 1);
    QuestProgress::getInstance()->addQuestValue(QuestType::share, 1);
    closeMakerAndCountCartoon();
}

}  // namespace

void VLUiSceneCartoon::notify(const char* textKey) const {
    UiHelper::runTextReaction(effectParent_, textOf(textKey), kNoticeColor);
}

void VLUiSceneCartoon::createSaveButton() {
    finishButtonParent_["name_save_button"].onTap([this] {
        const auto report = [this](bool saved) { notify(saved ? "Photo_ScreenshotSaved" : "Photo_ScreenshotFailed"); };
        // The album answers later and the report uses this scene, so it goes through guarded.
        saveFileToAlbum(CARTOONFILE, ALBUMNAME, guarded(report));
    });
}

void VLUiSceneCartoon::createShareButton() {
    finishButtonParent_["name_share_button"].onTap([this] {
        WeiboManager::getInstance()->initializeWeibo();
        runWeiboShare();
    });
}

void VLUiSceneCartoon::runWeiboShare() {
    const auto proceed = [this](bool granted) {
        // A refusal ends before the network flow has started, so there is nothing to end.
        if (!granted) return UiHelper::runTextReaction(effectParent_, "cancel", engine::kWhite);
        startWeiboShare();
    };
    checkPermission(kStoragePermission, guarded(proceed));
}

void VLUiSceneCartoon::startWeiboShare() {
    WeiboManager* weibo = WeiboManager::getInstance();
    if (!weibo->canSharePhoto()) return notify("Photo_NeedTwitterApp");
    // Started only after the last early return, because it is the answer in endMicroblogShare that
    // ends it.
    NetworkFlowProgress::getInstance()->start();
    weibo->startWeiboPhoto(shareText(), CARTOONFILE, ALBUMNAME, endMicroblogShare);
}

void VLUiSceneCartoon::runTwitterShare() {
    TwitterManager* twitter = TwitterManager::getInstance();
    if (!twitter->canSharePhoto()) return notify("Photo_NeedTwitterApp");
    NetworkFlowProgress::getInstance()->start();
    twitter->startTwitterPhoto(shareText(), CARTOONFILE, ALBUMNAME, endMicroblogShare);
}

void VLUiSceneCartoon::runFacebookShare() {
    FacebookManager* facebook = FacebookManager::getInstance();
    if (!facebook->canSharePhoto()) return notify("Photo_NeedFacebookApp");
    NetworkFlowProgress::getInstance()->start();
    // The weak handle lets the answer arrive after the maker is gone: ending the flow and counting
    // a success don't need it, and only the handling of a failure does. A success counts as a
    // cartoon alone, without the share counters of endMicroblogShare.
    facebook->startFacebookSharePhoto("", CARTOONFILE, [maker = engine::Weak(this)](FacebookSharePhotoResult result) {
        NetworkFlowProgress::getInstance()->end();
        if (result == FacebookSharePhotoResult::Success) return closeMakerAndCountCartoon();
        if (maker) maker->onFacebookFailure(result);
    });
}

// A missing login leads to the login instead of a message, while an error and a cancel each have
// their own text.
void VLUiSceneCartoon::onFacebookFailure(FacebookSharePhotoResult result) const {
    if (result == FacebookSharePhotoResult::NotLoggedIn) FacebookManager::getInstance()->startFacebookLogin({});
    if (result == FacebookSharePhotoResult::Failed) notify("Photo_FacebookWithError");
    if (result == FacebookSharePhotoResult::Cancelled) notify("Photo_FacebookCancelled");
}

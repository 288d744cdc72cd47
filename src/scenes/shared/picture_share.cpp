/*
 * Hands a text with the store link and the picture's address to Weibo, and deals with the result
 * in a callback. That callback captures an `UiRef` and the caller's function but not the popup,
 * since the answer may come after the popup has gone.
 */
#include "scenes/shared/picture_share.h"

#include "core/settings.h"
#include "data/text_loader.h"
#include "platform/social.h"
#include "progress/quest_progress.h"
#include "scenes/shared/feedback.h"
#include "ui/ui_helper.h"
#include "ui/ui_scene.h"

bool sharePictureOnWeibo(VLUiScene& popup, const std::string& imageUrl, std::function<void()> onShared) {
    auto* weibo = WeiboManager::getInstance();
    weibo->initializeWeibo();
    if (!weibo->canSharePhoto()) return false;

    const UiRef effectParent = popup.ui("name_effect_parent2");
    const std::string text = textOf("sharp_Halvorine") + " " + settings().storeUrl;
    weibo->startWeiboPhotoUrl(text, imageUrl, [effectParent, onShared](ShareResult result) {
        if (result != ShareResult::Success) {
            UiHelper::runTextReaction(effectParent, textOf("Photo_FacebookWithError"), kNoticeColor);
            return;
        }
        QuestProgress::getInstance()->addQuestValue(QuestType::share, 1);
        // Calling an empty `std::function` throws, hence the test.
        if (onShared) onShared();
    });
    return true;
}

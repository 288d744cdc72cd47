/*
 * Plays a video and, once it pays, adds the quest's bonus to its gauge and marks the offer as
 * used.
 */
#include "scenes/popups/quest_video.h"

#include "data/quest_loader.h"
#include "progress/common_progress.h"
#include "progress/log_progress.h"
#include "progress/quest_progress.h"
#include "save/save_store.h"
#include "scenes/shared/video_offer.h"

namespace {

void advanceQuest(const std::string& adName) {
    QuestProgress* progress = QuestProgress::getInstance();
    const UserQuestData current = progress->getCurrentQuest();
    progress->setAdView(true);
    // Without quest data no progress is added, but the view still counts as used and is logged.
    if (const QuestDataBundle* quest = QuestLoader::getInstance()->getQuestDataBundle(current.keycode)) {
        progress->addQuestValue(current.type, quest->getAdEffect());
    }
    LogProgress::getInstance()->addLogByAdsView(adName);
    CommonProgress::getInstance()->setShowAd(false);
    save(SaveDataType::Quest);
}

}  // namespace

void playQuestProgressVideo(const std::string& adName) {
    // The name is copied, as the payment runs after this call may have returned.
    playRewardVideo({.pay = [adName] { advanceQuest(adName); }});
}

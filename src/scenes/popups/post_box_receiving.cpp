// Taking posts off the server, one or all. The server forgets a post as it answers, so its reward never waits on the
// box.

#include "account/flows.h"
#include "account/network_flow_progress.h"
#include "core/log.h"
#include "data/text_loader.h"
#include "engine/files.h"
#include "model/game_money.h"
#include "progress/costume_progress.h"
#include "progress/gaevolution_progress.h"
#include "progress/log_progress.h"
#include "progress/quest_progress.h"
#include "save/save_store.h"
#include "save/save_sync.h"
#include "scenes/popups/post_box.h"
#include "scenes/shared/feedback.h"
#include "scenes/shared/open_counters.h"
#include "ui/ui_helper.h"

namespace {

using PostData = VLUiScenePost::PostData;
using vell_util::printAndroidLog;

constexpr bool kShowLoading = true;

/// What paying any post changes: its money, or its costume piece, which the costumes' record counts; and the unique
/// dogs' count of posts. The one of the first two that a post leaves as it was is not written again.
constexpr SaveDataType kKindsThatAPostPays[] = {SaveDataType::GameMoney, SaveDataType::Stroll,
                                                SaveDataType::Gaevolution};

const char* frontTextKey(const std::string& rewardId) {
    if (rewardId == money::kBones) return "PostGetTextBoneFront";
    if (rewardId == money::kPoop) return "PostGetTextShitFront";
    if (rewardId == money::kFootPrints) return "PostGetTextFootFront";
    if (rewardId == money::kTins) return "PostGetTextTinFront";
    return "PostGetTextCostumeFront";
}

std::string receivedText(const PostData& post) {
    const std::string amount = UiHelper::changeNumber(post.rewardAmount);
    return textOf(frontTextKey(post.rewardId)) + " " + amount + " " + textOf("PostGetTextBack");
}

double questGauge() {
    return QuestProgress::getInstance()->getCurrentQuest().gauge.value;
}

/// The server forgot the post as it answered, so what it pays is saved at once, and lasts before the next is asked
/// for: a run of a thousand posts must not hold them all in memory alone until its end, nor lose a second of them to a
/// power cut. Answers whether the payment is on the disk.
bool pay(const PostData& post) {
    const double questGaugeBefore = questGauge();
    GameMoneyController::getInstance()->addGameMoney(post.rewardId, post.rewardAmount);
    LogProgress::getInstance()->addMoneyGetLogIfPoop("Post", post.rewardId, post.rewardAmount);
    GaevolutionProgress::getInstance()->addUDogOpenCondition(UnlockCounter::PostReceived, 1);
    redrawOpenCounters();

    bool saved = true;
    for (const SaveDataType kind : kKindsThatAPostPays) saved = save(kind) && saved;
    // The quest's record also holds cool times that change with every frame, which are no reason to write it.
    if (questGauge() != questGaugeBefore) saved = save(SaveDataType::Quest) && saved;
    return engine::flushPutOffDirectories() && saved;
}

void collectCostumesAndSave() {
    CostumeProgress::getInstance()->checkCostumeCollect();
    saveAll();
}

}  // namespace

void VLUiScenePost::receive(const PostData& post) {
    const auto onReply = [box = engine::Weak(this), post](const FlowResult& result) {
        if (result.code != ResultCode::kSuccess) return;
        pay(post);
        if (box) {
            box->receivedIds_.push_back(post.id);
            UiHelper::runTextReaction(box->effectParent_, receivedText(post), kNoticeColor);
        }
        collectCostumesAndSave();
    };
    PostFlowManager::receiveUserPost(post.id, onReply, kShowLoading);
}

void VLUiScenePost::receiveAll() {
    receiveQueue_.clear();
    for (const auto& [id, post] : posts_) {
        if (post.hasReward() && !post.received) receiveQueue_.push_back(id);
    }
    if (receiveQueue_.empty()) return;
    NetworkFlowProgress::getInstance()->start();
    receiveNextPost();
}

void VLUiScenePost::receiveNextPost() {
    const PostData& post = posts_.at(receiveQueue_.front());
    const auto onReply = [box = engine::Weak(this), post](const FlowResult& result) {
        const bool isReceived = result.code == ResultCode::kSuccess;
        const bool isSaved = isReceived && pay(post);
        if (box && isReceived) box->markFirstQueuedReceived();
        // Each post taken after a payment that could not be saved would be lost with the next kill.
        if (isReceived && !isSaved)
            printAndroidLog("############################# receiveAll stops: a post is not saved");
        if (box && isSaved && !box->receiveQueue_.empty()) return box->receiveNextPost();

        NetworkFlowProgress::getInstance()->end();
        if (box) box->showReceiveAllResult(isSaved);  // only here when the queue is done, unless something failed
        collectCostumesAndSave();
    };
    PostFlowManager::receiveUserPost(post.id, onReply, !kShowLoading);
}

void VLUiScenePost::markFirstQueuedReceived() {
    posts_.at(receiveQueue_.front()).received = true;
    receiveQueue_.pop_front();
}

void VLUiScenePost::showReceiveAllResult(bool tookEveryPost) {
    redrawList();
    if (tookEveryPost) UiHelper::runTextReaction(effectParent_, textOf("PostGetTextAll"), kNoticeColor);
}

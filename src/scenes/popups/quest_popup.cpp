/*
 * Runs the quest popup's view of the player's current quest and its changes of state. Opening it
 * shows either a wait or the quest; after that, each frame without a wait redraws the quest from
 * QuestProgress, so a button need only change that shared state for the view to follow. The stage
 * decides which parts show and what the two buttons do. Taking a reward pays it, opens a result
 * popup and moves progress on to the next quest, and from then on the per-frame redraw is switched
 * off.
 */
#include "scenes/popups/quest_popup.h"

#include "core/text.h"
#include "data/dog_loader.h"
#include "data/quest_loader.h"
#include "model/game_money.h"
#include "progress/common_progress.h"
#include "progress/log_progress.h"
#include "progress/quest_progress.h"
#include "progress/social_achievement_progress.h"
#include "save/save_sync.h"
#include "scenes/play/play_scene.h"
#include "scenes/popups/quest_video.h"
#include "scenes/popups/reward_popup.h"
#include "scenes/shared/burn_in.h"
#include "scenes/shared/open_counters.h"
#include "scenes/shared/video_offer.h"
#include "ui/simple_gauge.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

enum class Stage { Offered, UnderWay, Complete };

QuestProgress& quests() {
    return *QuestProgress::getInstance();
}

// The stage is worked out on every call and stored nowhere. Activity is tested first, so a quest
// that was not accepted counts as on offer, whatever its gauge holds.
Stage currentStage() {
    if (!quests().getQuestActive()) return Stage::Offered;
    return quests().checkCurrentQuestComplete() ? Stage::Complete : Stage::UnderWay;
}

/// The dog that asks the favour; no picture when no dog has the quest's level.
std::string dogImagePathOf(const QuestDataBundle& quest) {
    // The quest's level doubles as the key for the dog. A dog with the keycode "rex" would give
    // "dog/rexc".
    const auto dog = DogLoader::getInstance()->getDogBundle(quest.getQuestLevel());
    return dog ? "dog/" + dog->getKeycode() + "c" : "dummy";
}

// Takes the scene as a parameter because both this popup and the result popup have these nodes.
// The speech comes by value, as its line breaks are replaced in place.
void drawSpeech(const VLUiScene& scene, const std::string& dogImagePath, std::string speech) {
    vell_util::replaceNewLine(speech);
    scene.ui("name_dog_image").picture(dogImagePath);
    scene.ui("name_dog_chat_text").text(speech);
}

void drawReward(const VLUiScene& scene, const QuestDataBundle& quest) {
    scene.ui("name_reward_icon").picture(GameMoneyController::getGameMoneyImagePath(quest.getRewardType()));
    scene.ui("name_reward_value").amount(quest.getRewardCount());
}

// The old quest has to be dropped before setQuest, which keeps a quest that is already there.
// Setting the cool time to 0 makes the next quest available at once, unlike giving up, which
// starts a wait.
void moveOnToNextQuest() {
    quests().giveUpQuest();
    quests().setQuest();
    quests().setCoolTime(0);
    quests().addTotalClearQuest();
    save(SaveDataType::Quest);
}

// The action is added before the leaderboard check, so that the check comes after this quest has
// been counted.
void countQuestAchievement() {
    SocialAchievementProgress* achievements = SocialAchievementProgress::getInstance();
    achievements->addAchieveAction(SocialAchieve::Quest, 1);
    achievements->checkLeaderBoardQuest();
    save(SaveDataType::SocialAchievement);
}

}  // namespace

bool VLUiSceneQuestPopup::initialize() {
    applyBurnInOption(*this);
    quests().setQuest();
    // A wait that is still running wins over the quest. Only this direction needs care: update
    // turns a finished wait into the quest view, but never the quest view into a wait.
    if (quests().getQuestCoolTime() > 0) {
        setCoolTimePopup();
    } else {
        setPopup();
    }
    return true;
}

void VLUiSceneQuestPopup::update(float dt) {
    VLUiScene::update(dt);
    // Once the reward is taken, the next quest would flash up while the popup fades.
    if (isRewardTaken_) return;
    redrawQuestCoolTime();
    redrawAdCoolTime();
}

// Safe to call repeatedly, and update does so on each frame without a wait. It undoes the wait
// view, redraws all parts and binds the buttons again for the present stage.
void VLUiSceneQuestPopup::setPopup() {
    quests().setQuest();
    const QuestDataBundle* quest = QuestLoader::getInstance()->getQuestDataBundle(quests().getCurrentQuest().keycode);
    // Without data for the keycode the popup stays as it was, and nothing is saved.
    if (!quest) return;
    ui("name_quest_parent").show();
    ui("name_ready_parent").hide();
    drawQuest(*quest);
    drawStage(*quest);
    bindButtons(*quest);
    ::save(SaveDataType::Quest);
}

void VLUiSceneQuestPopup::drawQuest(const QuestDataBundle& quest) {
    ui("name_name").text(quest.getTitle());
    drawSpeech(*this, dogImagePathOf(quest), quest.getText());
    ui("name_quest_group/name_icon").picture(quest.getIconPath());
    drawReward(*this, quest);
}

// Sets each part to shown or hidden for every stage, so no part is left over from the stage
// before. An accepted quest at half its goal, for example, shows the second dog, the gauge and the
// video offer, and hides the other two dogs and the text.
void VLUiSceneQuestPopup::drawStage(const QuestDataBundle& quest) {
    const Stage stage = currentStage();
    ui("name_chatdog_1").show(stage == Stage::Offered);
    ui("name_chatdog_2").show(stage == Stage::UnderWay);
    ui("name_chatdog_3").show(stage == Stage::Complete);
    ui("name_quest_group/name_text").show(stage == Stage::Offered);
    ui("name_gauge_parent").show(stage != Stage::Offered);
    ui("name_ad_group").show(stage == Stage::UnderWay);
    if (stage != Stage::Offered) drawGauge(stage == Stage::Complete);
    if (stage == Stage::UnderWay) drawVideoOffer(quest);
}

void VLUiSceneQuestPopup::drawGauge(bool isComplete) {
    const ProgressGauge& progress = quests().getCurrentQuest().gauge;
    // The full bar replaces the moving one when the quest is complete, yet the gauge is still
    // given the hidden bar's sprite along with the text.
    const UiRef bar = ui("name_gauge").show(!isComplete);
    ui("name_gauge_full").show(isComplete);
    TUiSimpleGauge().setBase(isComplete ? TUiSimpleGauge::TEXT_MAX : TUiSimpleGauge::TEXT_VALUE_MAX, progress.value,
                             progress.maxValue, bar.get()->getDynamicSpriteAdvance(),
                             ui("name_gauge_text").get()->getTextAdvance());
}

void VLUiSceneQuestPopup::drawVideoOffer(const QuestDataBundle& quest) {
    // The flag is set when the video pays out, and the next redraw then shows the offer as used.
    const bool isUsed = quests().getAdView();
    const UiRef offer = ui("name_ad_group");
    offer["name_bg_ad"].show(!isUsed);
    offer["name_bg_disable"].show(isUsed);
    offer["name_icon"].picture("icon/ui_icon_unique_adoption_add");
    offer["name_name"].textKey("Quest_AdViewGroupTitle");

    const UiRef effect = offer["name_bone_parent"].show();
    effect["name_level_text"].hide();
    effect["name_text_1"].text("<d_color_black>+ " + UiHelper::changeNumber(quest.getAdEffect()));
    effect["name_text_2"].textKey("Quest_AdViewGroupText");

    // The tap keeps the value of isUsed from this drawing, and each redraw binds a fresh one. A
    // used offer, or a player without an account, ends the tap before any video is played.
    const UiRef button = offer["name_button"].onTap([this, isUsed] {
        if (isUsed || !requireAccount(this)) return;
        playQuestProgressVideo("QuestProgressAd");
        ::save(SaveDataType::Quest);
    });
    button["name_button_ad"].show();
    button["name_button_used"].show(isUsed);
}

void VLUiSceneQuestPopup::bindButtons(const QuestDataBundle& quest) {
    const auto close = [] { uiManager().popScene(); };
    switch (currentStage()) {
        case Stage::Offered:
            bindButton("name_button_left", "Quest_CancelButton", close);
            bindButton("name_button_right", "Quest_AcceptButton", [this] { acceptQuest(); });
            break;
        case Stage::UnderWay:
            bindButton("name_button_left", "Quest_GiveUpButton", [this] { askToGiveUp(); });
            bindButton("name_button_right", "Quest_ConfirmButton", close);
            break;
        case Stage::Complete:
            ui("name_button_left").hide();
            // The quest is held by reference until the tap, so it has to outlive this call. It
            // does not point to a local: setPopup gets it from QuestLoader.
            bindButton("name_button_right", "Quest_RewardButton", [this, &quest] { takeReward(quest); });
            // A complete quest has no other way on, so the lone button never has to move back.
            ui("name_button_right").position({0, 0});
            break;
    }
}

void VLUiSceneQuestPopup::bindButton(std::string_view name, const std::string& captionKey,
                                     std::function<void()> command) {
    // Shows the button first, because another view or stage may have hidden it. The caption is a
    // child of the button.
    ui(name).show().onTap(std::move(command))["name_text"].textKey(captionKey);
}

void VLUiSceneQuestPopup::acceptQuest() {
    // The active flag is what moves the stage on from Offered, so it has to be set before the
    // redraw, which also saves it.
    quests().setQuestActive(true);
    setPopup();
}

void VLUiSceneQuestPopup::askToGiveUp() {
    // Nothing is given up yet. The quest is dropped only by the right button of the question.
    if (auto* question = pushScene<VLUiSceneRewardPopup>()) question->setQuestRejectPopup(this);
    ::save(SaveDataType::Quest);
}

void VLUiSceneQuestPopup::takeReward(const QuestDataBundle& quest) {
    // Set before progress changes, so that update no longer draws the quest that follows.
    isRewardTaken_ = true;
    // The reward is paid from the finished quest's own data, before moveOnToNextQuest replaces the
    // current quest.
    pushResultPopup(dogImagePathOf(quest), quest);
    uiManager().popScene();
    moveOnToNextQuest();
    CommonProgress::getInstance()->setQuestDoneUi(false);
    // The base may be absent or another kind of scene; the cast then gives null and only the
    // yard's redraw is skipped.
    if (auto* yard = dynamic_cast<VLUiSceneBase*>(baseScene_.get())) yard->resetQuestDoneUi();
    countQuestAchievement();
}

void VLUiSceneQuestPopup::pushResultPopup(const std::string& dogImagePath, const QuestDataBundle& quest) {
    // The money is added before the popup is pushed, so a push that fails costs the player only
    // the message. The counters are redrawn after the balance has changed.
    GameMoneyController::getInstance()->addGameMoney(quest.getRewardType(), quest.getRewardCount());
    LogProgress::getInstance()->addMoneyGetLogIfPoop("Quest", quest.getRewardType(), quest.getRewardCount());
    redrawOpenCounters();
    if (const VLUiScene* result = uiManager().pushScene("scene_quest_result_popup")) {
        drawSpeech(*result, dogImagePath, quest.getRewardText());
        drawReward(*result, quest);
    }
    saveAll();
}

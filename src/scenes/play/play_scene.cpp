/*
 * Sets the play scene up and runs its frame. Initialization looks up the shared nodes, binds the
 * buttons and draws the first values; the first update then restores the skill switches and draws
 * the dogs. Each later update passes the frame time to the features in a fixed order. Other
 * screens ask for work by setting a flag, which a frame clears as it acts on it. A slower timer
 * saves everything and asks the server whether the app must be updated.
 */
#include "scenes/play/play_scene.h"

#include "account/account_service_manager.h"
#include "account/flows.h"
#include "core/settings.h"
#include "engine/particle_system.h"
#include "platform/ads.h"
#include "platform/java_classes.h"
#include "platform/upltv_bridge.h"
#include "progress/common_progress.h"
#include "progress/log_progress.h"
#include "save/save_sync.h"
#include "scenes/shared/backdrop.h"
#include "scenes/shared/tick.h"
#include "ui/content_common.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kServerSaveSeconds = 300;
/// No upgrade has this number: it stands for all those that the player owns as play starts.
constexpr UpgradeType kEverySkill{999};

}  // namespace

bool VLUiSceneBase::initialize() {
    playRandomBgm();
    // This comes before the buttons and gauges because both use skills_, which is filled in there.
    bindObjects();
    createButtons();
    redrawSideMenu();
    redrawTopMoney();
    redrawFoodValue();
    setAllSkillGauge();

    VLUnityAds::getInstance()->setActivityName(java_class::kActivity);
    LogProgress::getInstance()->addLogByLogIn(vell_util::DateTime().toString());
    redrawOptionRedDot();
    // The gauge gets its node and settings before the first redraw uses them.
    setQuestGauge();
    redrawQuestGauge();
    OVMobi::getInstance()->setUserId(std::to_string(AccountServiceManager::getInstance()->getUserID()));
    // Clearing the flag lets a quest that is already complete be announced again in this run of
    // the scene.
    CommonProgress::getInstance()->setQuestDoneUi(false);
    UpltvBridge::showBannerAdAtTop("banner");
    return true;
}

void VLUiSceneBase::bindObjects() {
    fieldObject = ui("name_field");
    dogParent = ui("name_dog_parent");
    effectParent = ui("name_effect_parent");
    setEffectParent2(ui("name_effect_parent2"));
    // These two are looked up inside the dog parent, so dogParent must be set first. Sharing that
    // parent is what lets them be ordered in depth among the dogs.
    craterObject = dogParent["name_crater"];
    clickMoneyObject = dogParent["name_click_money"];
    noticeBg = ui("name_notice_bg");
    skills_ = SkillSlots(*this);
}

void VLUiSceneBase::createButtons() {
    createPushDogButton();
    createUpgradeOpenButton();
    createStoreOpenButton();
    createMissionOpenButton();
    createCollectionOpenButton();
    createInAppOpenButton();
    createStarOpenButton();
    createPostButton();
    createPackageButton();
    createEpisodePopupButton();
    createOptionButton();
    createSideMenuButton();
    createStrollButton();
    createHotelButton();
    createQuestPopupButton();
    createPhotoPopupButton();
    drawSkill1Button();
    drawSkill2Button();
    bindSkillSwitches();
}

void VLUiSceneBase::update(float dt) {
    VLUiScene::update(dt);
    // The saved switches are applied here, before the steps below run for the first time.
    if (!firstFrameDone) startFirstFrame();
    updateFirstPost();
    updateHold(dt);
    updateDogs(dt);

    updateFoodCreate(dt);
    updateShitCreate(dt);
    updateHowling(dt);
    updateAutoFusion(dt);
    updateAutoFood(dt);
    checkBurnInOption();
    updateRequests();

    updateDig(dt);
    updateDigMoney(dt);
    updateFood(dt);
    updateNotice(dt);
    updateAdCoolTime();
    updateServerSave(dt);
    updateRedDot(dt);
    updateBoneDrawMove(dt);
    updateOfflineReminder(dt);

    redrawEpisodeRedDot();
    updateUniqueDog(dt);
    redrawQuestGauge();
    updateHotelBlink(dt);
    // The request is cleared before the menu opens, so it opens once per request.
    if (std::exchange(CollectionMenuOpen_, false)) openCollection();
    checkQuestDone();
    updateInfinityFood(dt);
}

void VLUiSceneBase::startFirstFrame() {
    firstFrameDone = true;
    // With false for bought, no switch is forced on and each takes its saved setting.
    setAllSkillVisible(kEverySkill, false);
    redrawDogAll();
    redrawUDog();
}

void VLUiSceneBase::updateRequests() {
    // The flag falls before the redraw, so a request made during the redraw is kept for the next
    // frame.
    if (std::exchange(RefreshUpgradeGroup_, false)) redrawUpgradeList();
    if (std::exchange(RefreshStoreGroup_, false)) redrawStoreList();
}

void VLUiSceneBase::refresh() {
    VLUiScene::refresh();
    redrawTopMoney();
    redrawFoodValue();
    // Of the menus, only the collection is redrawn here, and only while it is open.
    if (menuState == Menu::Collection) redrawCollectionList();
}

bool VLUiSceneBase::isOnTop() const {
    return uiManager().getTopScene() == this;
}

void VLUiSceneBase::updateServerSave(float dt) {
    // Most frames end here; the save and the server call run once per 300 seconds of play.
    if (!tickOnTime(serverSaveTime, kServerSaveSeconds, dt)) return;
    saveAll();
    AccountFlowManager::getUserSession(guarded([this](const FlowResult& result) {
        // Other results are ignored, so a failed request changes nothing on screen and the next
        // period asks again.
        if (ResultCode::isUpdateRequired(result.code)) createUpdateButton();
    }));
}

void VLUiSceneBase::createUpdateButton() {
    ui("name_update_parent").show();
    ui("name_update_button").onTap([] { VLUiContentCommon::openURL(settings().storeUrl); });
}

void VLUiSceneBase::redrawBackground(int number) {
    ui("name_background").picture(getBackgroundPicture(number));
}

void VLUiSceneBase::addSnowParticle() {
    // Each call adds one more particle system, and none is created if the layer is missing.
    if (Node* parent = getEffectParent2())
        parent->addChild(engine::ParticleSystem::create("particle/particle_snow.plist"));
}

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/property.h"
#include "data/upgrade_loader.h"
#include "model/dog_manager.h"
#include "model/food.h"
#include "model/money_ids.h"
#include "scenes/main_state.h"
#include "scenes/play/skill_slot.h"
#include "scenes/shared/dog_walker.h"
#include "scenes/shared/rising_amounts.h"
#include "ui/simple_gauge.h"
#include "ui/ui_scene.h"

class EquipUniqueDog;
class InAppBundle;
class MissionInfoBundle;

/// The yard: the dogs that walk, earn and merge there, and the display, menus and skills around them.
/// Each feature has a file of its own, named below. Points are design points of the screen; times are seconds.
class VLUiSceneBase : public VLUiScene, public DogCardPresenter {
public:
    static constexpr char kKeycode[] = "scene_base";

    enum class Menu { None = 0, Upgrade = 1, Store = 2, Mission = 3, Collection = 4, Star = 6 };

    bool initialize() override;
    void update(float dt) override;
    void refresh() override;
    bool touchesBegan(const engine::Touch& touch) override;
    void touchesMoved(const engine::Touch& touch) override;
    bool touchesEnded(const engine::Touch& touch) override;

    // Requests from other screens, which the next frame carries out and clears.

    PROPERTY(bool, RefreshUpgradeGroup);
    PROPERTY(bool, RefreshStoreGroup);
    PROPERTY(bool, CollectionMenuOpen);
    PROPERTY(bool, AdGoldShit);  ///< The poop video was paid: its row is redrawn when its cool time is over.

    // What else other screens use.

    PROPERTY(UiRef, EffectParent2);  ///< Holds the floating texts.
    PROPERTY(bool, DigActive);       ///< A dig spot waits on the field.
    PROPERTY(bool, Menu2ButtonTextOn, true);

    /// The background picture, from 1 to 8.
    void redrawBackground(int number);
    /// Greets the player as play starts: with the offline warning, the news of a server save or the day's notice.
    void createOfflinePopup();
    void createInfoPopup(const DogBundle& dog, bool isNewDog) override;

    Menu getMenuState() const { return menuState; }
    void openUpgrade();
    void openStore();
    void openMission();
    void closeMenu();
    /// Applies `Menu2ButtonTextOn` to the caption of the unique dogs' button.
    void closeMenu2Text();
    /// Fills the shop, which no button opens while there is no payment service.
    void redrawInAppList();

    /// Spends a food to call a dog to the point, if there is room. Only the player's own push is told of a refusal.
    void pushFood(bool byAuto, engine::Vec2 point);
    /// Leaves for the hotel, unless a dog is on its way or a skill is running.
    void moveHotel();
    void removeDig();
    void resetQuestDoneUi();
    void redrawUDog();
    void redrawTopMoney();
    /// Asks the server for the post, and then marks the post button if any waits.
    void redrawOptionRedDot();
    void addSnowParticle();

private:
    using DogPtr = std::shared_ptr<Dog>;

    // play_scene.cpp: set-up, and the frame's steps that belong to no feature.
    void bindObjects();
    void createButtons();
    void startFirstFrame();
    void updateRequests();
    void updateServerSave(float dt);
    void createUpdateButton();
    bool isOnTop() const;

    UiRef fieldObject;
    UiRef dogParent;
    UiRef effectParent;
    bool firstFrameDone = false;
    float serverSaveTime = 0;

    // play_dogs.cpp: walking and earning.
    void updateDogs(float dt);
    void updateDog(const DogPtr& dog, float dt);
    static bool isOnField(const DogPtr& dog);
    bool takeWalkTurn(const Dog& dog, float dt);
    void runWalkTick(Dog& dog, float dt);
    void updateDogMoneyCreate(Dog& dog, float dt);
    void addBoneDraw(engine::Vec2 point, std::int64_t amount) { bones.launch(effectParent, point, amount); }
    void updateBoneDrawMove(float dt) { bones.update(dt); }
    void updateDogMoneyAnimation(DogMotion& dog, float dt) const;
    double dropIntervalSeconds() const;
    void updateUniqueDog(float dt);
    void updateUDogHowlingCheck(DogMotion& dog, float dt) const;
    void pushDog(engine::Vec2 position, const std::string& keycode);
    void redrawDogAll();

    float moveStateTime = 0;
    DogId lastTurnDog_ = 0;
    RisingAmounts bones{money::kBones};

    // play_touch.cpp: holding and dragging.
    void pickDog(engine::Vec2 point);
    void pickUniqueDog(engine::Vec2 point);
    void payPat();
    void updateHold(float dt);
    void dimStrangers();
    void endHold();
    engine::Node* pictureOf(const Dog& dog) const;
    engine::Node* uniqueDogPicture() const;

    DogPtr touchDog;
    std::shared_ptr<EquipUniqueDog> touchUDog;
    float touchHoldTime = 0;
    bool touchHoldLong = false;

    // play_fusion.cpp: merges, by hand and by the skill.
    DogPtr findPartner(const Dog& held, engine::Vec2 point) const;
    void mergeByHand(const Dog& held, const Dog& partner);
    void fuse(DogId first, DogId second, engine::Vec2 point);
    void finishFusion(engine::Vec2 point);
    void createFusionEffect(engine::Vec2 point, bool bySkill);
    void createSummonEffect(engine::Vec2 point);
    void checkSkillByFusion(engine::Vec2 point);
    void hintAtCopyMachine();

    // play_auto_fusion.cpp: the pair that walks together.
    void updateAutoFusion(float dt);
    void updateAutoFusionMoveState();
    void updateAutoFusionMoveDog();
    void mergePair(engine::Vec2 point);
    bool isPaired(const Dog& dog) const;
    bool isPairHeld() const;
    void dropBrokenPair();
    void dropPair();

    DogId autoFusionDogA = 0;
    DogId autoFusionDogB = 0;

    // play_food.cpp: the stock and the dogs that run to it.
    void createPushDogButton();
    void guideFirstDogs(bool byAuto);
    void refuseFood();
    void serveFood(engine::Vec2 point);
    void remindOfQuest();
    void updateFoodCreate(float dt);
    void updateAutoFood(float dt);
    void updateFood(float dt);
    void popFood(std::int64_t id);
    void redrawFoodValue();
    void redrawFoodIcon();
    int getOccupancy() const;
    bool isFieldFull() const;

    std::map<std::int64_t, Food> foods;

    // play_infinite_food.cpp.
    void pushFood2(engine::Vec2 point);
    void updateInfinityFood(float dt);
    void updateInfinityOffer(float dt);
    void updateInfinityEffect(float dt);
    void endInfinityFood();
    void redrawFoodValueInfi(int seconds);

    float infinityTime = 0;
    float infinityPulse = 0;
    bool infinityPulseUp = true;
    bool infinityOffered = false;

    // play_skills.cpp: which skills show, and their switches.
    void setAllSkillGauge();
    void setAllSkillVisible(UpgradeType type, bool bought);
    void bindSkillSwitches();
    void switchCrossGod(bool on);
    void switchAutoFusion(bool on);
    void switchAutoFood(bool on);
    void switchStopFusion(bool on);
    void switchAutoHowling(bool on);
    void switchStopDog(bool on);

    SkillSlots skills_;
    TUiSimpleGauge skill1Gauge;  ///< The gift sled's.
    TUiSimpleGauge skill2Gauge;  ///< The howling's.
    TUiSimpleGauge skill4Gauge;  ///< Auto fusion's.
    TUiSimpleGauge skill5Gauge;  ///< Auto food's.
    bool crossGodOn = false;
    bool autoFusionOn = false;
    bool autoFoodOn = false;
    bool stopFusionOn = false;

    // play_gift.cpp: the gift sled.
    void updateShitCreate(float dt);
    void drawSkill1Button();
    void openGift();

    bool giftShitActive = false;
    bool giftGaugeFilling = true;

    // play_howling.cpp.
    void updateHowling(float dt);
    void chargeHowling(float dt);
    void drawSkill2Button();
    void fireHowling();
    void howl();
    void runSkill2();
    void startHowling();
    void endHowling();
    void setHowlingActive(bool isRunning);

    bool howlingActive = false;
    bool howlingReady = true;        ///< This charge has not been fired yet.
    bool howlingFullPending = true;  ///< This charge has not been announced yet.
    float howlingRate = 1;           ///< Scales the time between two drops, and the pose.
    float howlingRemain = 0;

    // play_pickups.cpp: the dig spot and the found money.
    void updateDig(float dt);
    void createDig();
    void updateDigMoney(float dt);
    void createDigMoney(const std::string& moneyId, std::int64_t mostAmount);

    UiRef craterObject;
    UiRef clickMoneyObject;
    float digTime = 0;
    float digMoneyTime = 0;
    bool digMoneyActive = false;
    bool digMoneySoundPlayed = false;

    // play_buttons.cpp: the ways to other screens.
    void createSideMenuButton();
    void redrawSideMenu();
    void createPostButton();
    void openPostBox();
    void updateFirstPost();
    void createPackageButton();
    void createEpisodePopupButton();
    void createOptionButton();
    void createPhotoPopupButton();
    void poseForPhoto(bool isPosing);
    void createStrollButton();
    void createHotelButton();
    void leaveFor(MainState state);
    static bool hasAnyDog();

    bool postChecked = false;
    bool postRequestBusy = false;

    // play_hud.cpp: the ticker, the marks and the buff line.
    void updateNotice(float dt);
    void drawNotice();
    void updateRedDot(float dt);
    void redrawRedDot();
    void redrawEpisodeRedDot();
    void redrawBuffDogInfo();
    void updateHotelBlink(float dt);
    void checkBurnInOption();

    UiRef noticeBg;
    float noticeTime = 10;
    float redDotTime = 0;
    bool hotelBlinkOn = false;

    // play_dog_card.cpp and play_greetings.cpp: the popups that have no class of their own.
    void revealName(const DogBundle& dog);
    void updateOfflineReminder(float dt);

    // play_quest.cpp.
    void createQuestPopupButton();
    void openQuestPopup();
    void setQuestGauge();
    void redrawQuestGauge();
    void redrawQuestRedDot();
    void checkQuest();
    void checkQuestDone();

    TUiSimpleGauge questGauge;

    // play_menus.cpp: opening and closing.
    void createUpgradeOpenButton();
    void createStoreOpenButton();
    void createMissionOpenButton();
    void createCollectionOpenButton();
    void createInAppOpenButton();
    void createStarOpenButton();
    void bindCloseButton(const char* button, Menu menu);
    void openMenu(Menu menu);
    void hideMenu(Menu menu);
    void showGroup(Menu menu, bool isShown);
    void openCollection();
    void showMenuCaptions(Menu open);
    void clearEffectLayer();

    Menu menuState = Menu::None;

    // play_upgrades.cpp, play_store.cpp, play_missions.cpp, play_collection.cpp and play_shop.cpp: the lists.
    void redrawUpgradeList();
    void drawUpgradeGroup(const UpgradeInfoBundle& upgrade, UiRef row);
    void buyUpgrade(const UpgradeInfoBundle& upgrade);
    void offerUpgradeVideo(UpgradeType type);
    void updateAdCoolTime();
    void redrawStoreList();
    void drawStoreGroup(const DogBundle& dog, UiRef row);
    void buyDog(const std::string& keycode, std::int64_t price);
    void redrawMissionList();
    void drawMissionGroup(const MissionInfoBundle& mission, UiRef row);
    void takeMissionReward(const MissionInfoBundle& mission);
    void redrawCollectionList();
    void drawCollectionGroup(const DogBundle* dog, UiRef cell, int number);
    void redrawStarList();
    void drawInAppStartKit(const InAppBundle& product);

    bool upgradeListBuilt = false;
};

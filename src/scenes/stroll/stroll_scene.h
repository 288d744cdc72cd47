#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/property.h"
#include "model/dog.h"
#include "model/money_ids.h"
#include "scenes/shared/rising_amounts.h"
#include "scenes/stroll/navigator.h"
#include "scenes/stroll/special_dog.h"
#include "scenes/stroll/stroll_ground.h"
#include "ui/ui_scene.h"

/// The stroll. It is either a menu, in front of which the pack idles, or a walk: while the player holds a finger down
/// the pack heads for it, leaves foot prints and picks up what lies in its way, until the time is up.
class VLUiSceneStroll : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_stroll";

    bool initialize() override;
    void update(float dt) override;
    void refresh() override;
    bool touchesBegan(const engine::Touch& touch) override;
    void touchesMoved(const engine::Touch& touch) override;
    bool touchesEnded(const engine::Touch& touch) override;

    PROPERTY(bool, IsMenuState, true);
    PROPERTY(bool, IsDogMove);       ///< The pack follows the finger.
    PROPERTY(bool, AutoStrollRun);   ///< An auto stroll's result is being shown.
    PROPERTY(bool, FootDoubleOnce);  ///< A video has doubled the foot prints of the next walk.
    PROPERTY(bool, AdGoldShit);      ///< The video for poop has been watched, and its cool time is not yet seen over.
    PROPERTY(BgType, Stage);         ///< Of the running or the last stroll.

    // stroll_scene.cpp

    /// Chooses the picture behind the menu.
    void setRandomBackground();
    void redrawTopMoney();
    void redrawOptionRedDot();
    void addSnowParticle();
    void removeParticle();

    // stroll_course.cpp: from the start of a stroll to its end.

    void startStroll(BgType stage);
    /// Asks whether to give up the walk.
    void askToStop();
    /// Opens the offer of more time if that is still due; otherwise pays the walk and shows its result.
    void createStrollEndPopup();
    /// Lets a walk whose time was up go on.
    void addStrollTime(int seconds);
    /// Returns to the menu and saves. It pays nothing.
    void endStroll();

private:
    static constexpr float kAutoStrollCoolSeconds = 300;

    // stroll_scene.cpp
    void bindObjects();
    void setStrollDogs();
    void updateWalk(float dt);
    void updateDogBgMove(float dt);

    // stroll_menu.cpp
    void bindMenuButtons();
    void createStrollSelectPopup();
    void createAutoStrollPopup();
    VLUiScene* pushStagePopup(const std::function<void(BgType)>& start);
    void updateStrollCoolTime();
    void updateAutoStrollCoolTime();
    void updateRedDot();

    // stroll_course.cpp
    static void limitCoolTimes();
    void checkStrollBuffAd(BgType stage);
    void startAutoStroll(BgType stage);
    void updateRemainTime(float dt);
    void reachTimeUp();
    void giveResultMoney();
    void clearWalk();
    void redrawStrollTop();

    // stroll_dogs.cpp
    void updateDogIdle(float dt);
    void updateDogAll(float dt);
    void updateDogIdleMove(Dog& dog, float dt) const;
    void updateDogMove(Dog& dog, float dt) const;
    void updateDogFootPrintAnimation(Dog& dog, float dt);
    void leaveFootPrint(Dog& dog);
    void addFootPrintDraw(engine::Vec2 point, std::int64_t amount) { footPrints.launch(effectParent, point, amount); }
    void updateFootPrintDrawMove(float dt) { footPrints.update(dt); }
    void stopDogs();
    void updateCheckJump(DogId id) const;
    static void updateJump(float dt);

    // stroll_pickups.cpp
    void addBox();
    void boxMove(engine::Vec2 step);
    void updateBoxGetCheck();
    std::optional<engine::Vec2> boxPlace() const;
    void updateSpecialDogs(float dt);
    void updateFeverActive(float dt);

    // stroll_hints.cpp
    void setNavigator();
    void drawDogChatInterval();
    void updateDogChat(float dt);
    void updateFinger(float dt);

    UiRef dogParent;
    UiRef effectParent;
    UiRef effectParent2;
    UiRef objectParent;
    UiRef walkBg;
    UiRef finger;
    StrollGround ground_;
    RisingAmounts footPrints{money::kFootPrints};
    Navigator navigator;
    SpecialDog electroDog_{kElectroDog};
    SpecialDog pipeDog_{kPipeDog};

    bool strollReady = false;
    bool autoStrollReady = false;
    /// Points a second. The pack first comes running in, and ambles from its first idle walk on.
    float idleMoveSpeed = 800;

    engine::Vec2 touchPos;
    float remainTime = 0;
    bool addTimeOffer = false;
    bool isTimeUp = false;
    engine::Weak<engine::Node> box_;
    bool isBox = false;
    int boxCount = 0;
    bool isFever = false;
    float feverTime = 0;
    float dogChatInterval = 0;
    float dogChatTime = 0;
    float fingerEffectTime = 0;
};

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/ui_scene.h"

class QuestDataBundle;

/// The player's one quest: on offer, under way, complete, or waited for after giving one up.
/// It keeps no quest state of its own, and follows `QuestProgress` frame by frame.
class VLUiSceneQuestPopup : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_quest_popup";

    bool initialize() override;
    void update(float dt) override;

    /// The yard, whose notice of a finished quest is taken down when the reward is.
    void setBase(VLUiScene* base) { baseScene_ = base; }

    /// Draws the quest, choosing one if there is none, and saves it.
    void setPopup();
    /// Draws the wait for the next quest, and saves it.
    void setCoolTimePopup();

private:
    // quest_popup.cpp: the quest's three views.
    void drawQuest(const QuestDataBundle& quest);
    void drawStage(const QuestDataBundle& quest);
    void drawGauge(bool isComplete);
    void drawVideoOffer(const QuestDataBundle& quest);
    void bindButtons(const QuestDataBundle& quest);
    void bindButton(std::string_view name, const std::string& captionKey, std::function<void()> command);
    void acceptQuest();
    void askToGiveUp();
    void takeReward(const QuestDataBundle& quest);
    static void pushResultPopup(const std::string& dogImagePath, const QuestDataBundle& quest);

    // quest_popup_cool_time.cpp: the wait, and the two ways to cut it short.
    void redrawQuestCoolTime();
    void redrawAdCoolTime();
    void resetForPoop();
    void resetForVideo();

    engine::Weak<VLUiScene> baseScene_;
    bool isRewardTaken_ = false;
};

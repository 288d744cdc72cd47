#pragma once

#include <cstdint>

#include "ui/ui_scene.h"

class EpisodeDataBundle;

/// Where the player gets stories, for a video or for poop, and picks one to read. A story that has been paid for is
/// opened and saved at once; the effect that follows only leads up to showing it.
class VLUiSceneEpisode : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_episode_popup";

    bool initialize() override;
    void update(float dt) override;

    /// Whether a purchase is under way: its video was asked for, or its effect is playing.
    bool getIsShowAd() const { return isShowAd; }
    /// Switches to the list of stories.
    void viewListState();

private:
    // episode_popup.cpp: the tabs and the dog.
    void createMenuChangeButton();
    void updateDog(float dt);
    void createFootCountButton();
    void moveBowl();

    // episode_popup_buying.cpp
    void createBuyAdButton();
    void watchVideo();
    static void payForVideo();
    void createBuyShitButton();
    void askToSpendPoop();
    void spendPoop();
    void playBuyEffect(const EpisodeDataBundle& story);
    void endBuyEffect(const EpisodeDataBundle& story);

    // episode_popup_list.cpp
    void redrawEpisodeList();
    void drawEpisodeGroup(int group, UiRef object);

    float walkTime = 0;  ///< Seconds since the dog's frames flipped.
    bool walkFrame = false;
    bool buyEffectRunning = false;
    float adButtonTime = 1;  ///< Seconds since the video button was drawn.
    bool isShowAd = false;
    int footCount = 0;  ///< Taps on the dog.
};

#pragma once

#include "scenes/unique/unique_dog_scene.h"

class UniqueDogTakeConditionBundle;

/// An unlocked dog: the player earns its adoption points with money and videos, and adopts it when they are complete.
class VLUiSceneGaevolutionDoing : public UniqueDogScene {
public:
    static constexpr char kKeycode[] = "scene_gaevolution_doing";

    void update(float dt) override;

private:
    using Condition = UniqueDogTakeConditionBundle;

    // adoption_scene.cpp: the points and the adoption.
    void drawDetails(const UniqueDogPtr& dog) override;
    void drawProgress(const UniqueDogPtr& dog);
    void offerVideo(const UniqueDogPtr& dog, int points);
    // These need no open scene, since a video can outlast the one that offered it.
    static void payVideo(const UniqueDogBundle& dog, int points);
    static void buyPoints(const UniqueDogBundle& dog, const Condition& condition);
    static void addAdoptPoint(const UniqueDogBundle& dog, int points);
    static void adopt(const UniqueDogPtr& dog);

    // adoption_rows.cpp: the ways to earn points.
    void drawConditionList(const UniqueDogPtr& dog);
    void drawGaevolutionTakeConditionGroup(const UniqueDogPtr& dog, const Condition& condition, UiRef row);
    void drawMoneyRow(const UniqueDogPtr& dog, const Condition& condition, UiRef row);
    void drawVideoRow(const UniqueDogPtr& dog, const Condition& condition, UiRef row);
    void updateCoolTime();
    static bool isVideoCoolingDown();

    UiRef coolingRow_;  ///< The video's row, for as long as it counts down.
};

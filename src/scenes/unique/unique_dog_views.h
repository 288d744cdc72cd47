#pragma once

#include <memory>
#include <string>

#include "data/unique_dog_loader.h"
#include "ui/ui_ref.h"

// What several screens say and show of a unique dog.

using UniqueDogPtr = std::shared_ptr<UniqueDogBundle>;

/// A unique dog goes by a rumour until the player has asked its name.
const std::string& shownNameOf(const UniqueDogBundle& dog);

/// The full-length picture.
std::string pictureOf(const UniqueDogBundle& dog);

/// "Lv.3".
std::string skillLevelText(const std::string& skillKeycode);

/// How near the dog is to appearing, and what brings it out.
void drawUnlockCondition(const UniqueDogBundle& dog, UiRef progress, UiRef explanation);

/// The money that a pat pays, and how much of it at the basic skill's present level.
void drawPatReward(const UniqueDogBundle& dog, UiRef icon, UiRef text);

bool hasAllAdoptPoints(const UniqueDogBundle& dog);

/// The adoption points, on a bar that gives way to another when they are complete.
void drawAdoptGauge(const UniqueDogBundle& dog, UiRef partialBar, UiRef fullBar, UiRef label);

/// The backgrounds that rows change between.
namespace row_picture {

inline constexpr char kPlain[] = "popup/ui_popup_list_plain";
inline constexpr char kOwned[] = "popup/ui_popup_list_orange_nobutton";
inline constexpr char kAffordable[] = "popup/ui_popup_list_orange";
inline constexpr char kTooDear[] = "popup/ui_popup_list_gray";

}  // namespace row_picture

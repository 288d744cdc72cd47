#pragma once

#include <functional>

#include "scenes/unique/unique_dog_views.h"

/// Opens the dog's card. When the player asks the dog's name, that is saved, the card closes and `reopen` runs.
void pushUniqueDogCard(const UniqueDogPtr& dog, bool newlyAdopted, std::function<void()> reopen);

/// The card by itself, which comes back with the name once that is asked.
void createUDogInfoPopup(const UniqueDogPtr& dog, bool newlyAdopted);

#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// Writes the save files of the player that tests/play/saves/NAME.json describes, as they would be at the time `now`.
/// The members of that file are steps, taken in their order on a new player:
///
///     "base": "regular"                    the steps of another file
///     "guidesSeen": true
///     "advanced": 30                       `becomeAdvancedPlayer`, with that top level
///     "dogs": ["dog01", "dog02"]           replaces the field's dogs, and "hotelDogs" the hotel's
///     "knownDogs": 12                      the book holds every kind up to that level, each card seen
///     "money": {"gamemoney03": 500}
///     "upgrades": {"maxdog": 3}            levels; "strollUpgrades" likewise
///     "records": {"config": {"AutoFood": true}}    members of any save record, by its object name
///
/// `adjust` is a last step. Throws `std::runtime_error` for a faulty file. Call it while no game runs.
void writeStartingSave(const std::string& name, const std::filesystem::path& directory, const std::string& now,
                       const std::function<void()>& adjust = {});

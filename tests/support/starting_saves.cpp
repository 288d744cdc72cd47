/*
 * Builds a player from a JSON file of named steps and has it written as save files. `takeSteps`
 * looks up each member of the file in `kSteps` and calls the function found there with the
 * member's value; these functions change the game's singletons directly. A "base" step runs
 * another such file, so saves can build on each other. An unknown step, dog level, upgrade or
 * record throws, which keeps a misspelt save from passing unnoticed.
 */
#include "support/starting_saves.h"

#include <map>

#include "core/clock.h"
#include "core/date_time.h"
#include "data/dog_loader.h"
#include "engine/files.h"
#include "model/dog_collection.h"
#include "model/dog_manager.h"
#include "model/game_money.h"
#include "progress/upgrade_progress.h"
#include "save/integration_save_data.h"
#include "support/advanced_player.h"

namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

// Declared ahead because the two need each other: the "base" entry of `kSteps` calls it, and it
// reads `kSteps`.
void takeSteps(const std::string& name);

/// Far enough apart that a tap on one dog meets no other, for the first twelve.
engine::Vec2 placeOfDog(int index) {
    constexpr int kColumns = 4;
    constexpr int kRows = 3;
    // Integer division: 0 for the first twelve dogs, 20 for the next twelve. Dog 5 stands at (260,
    // 510); dog 13 takes the place of dog 1, moved by 20 each way, at (280, 400).
    const int shift = index / (kColumns * kRows) * 20;
    return {static_cast<float>(140 + 120 * (index % kColumns) + shift),
            static_cast<float>(380 + 130 * (index / kColumns % kRows) + shift)};
}

void setDogs(const Json& keycodes) {
    auto* dogs = DogManager::getInstance();
    dogs->clearList();
    // The count before each addition is the new dog's index, starting from 0 because the list was
    // just cleared.
    for (const Json& keycode : keycodes.elements()) dogs->addDog(keycode.asString(), placeOfDog(dogs->getDogCount()));
}

void setHotelDogs(const Json& keycodes) {
    auto* dogs = DogManager::getInstance();
    dogs->clearHotelList();
    for (const Json& keycode : keycodes.elements()) {
        dogs->addHotelDog(keycode.asString(), placeOfDog(dogs->getHotelDogCount()));
    }
}

void knowDogs(const Json& topLevel) {
    // Includes the top level itself; 0 adds nothing.
    for (int level = 1; level <= topLevel.asInt(); ++level) {
        const auto dog = DogLoader::getInstance()->getDogBundle(level);
        if (!dog) throw std::runtime_error("there is no dog of level " + std::to_string(level));
        DogCollection::getInstance()->registDog(dog->getKeycode());
        DogCollection::getInstance()->setIsView(dog->getKeycode(), true);
    }
}

void setMoney(const Json& balances) {
    // Touches only the currencies named; the others keep what an earlier step gave them.
    for (const auto& [id, balance] : balances.members()) {
        GameMoneyController::getInstance()->setCurrentValue(id, balance.asInt64());
    }
}

// Serves each progress class that has a `Type` and `setCurrent`; names are matched against that
// class's own kinds.
template <class Progress>
void setUpgrades(const Json& levels) {
    for (const auto& [name, level] : levels.members()) {
        const auto type = kindNamed<typename Progress::Type>(name);
        if (!type) throw std::runtime_error("there is no upgrade " + name);
        Progress::getInstance()->setCurrent(*type, level.asInt());
    }
}

void changeRecords(const Json& records) {
    for (const auto& [name, changes] : records.members()) {
        const auto record = createSaveByType(getTypeByName(name));
        if (!record) throw std::runtime_error("there is no save record " + name);
        // Starts from the record's full object and lays the named members over it, so the rest
        // goes back into `loadByParent` unchanged. A nested value is replaced whole, not merged.
        Json members = record->makeObject();
        for (const auto& [key, value] : changes.members()) members.set(key, value);
        record->loadByParent(members);
    }
}

// The value's form depends on the step: a name, a number, a list or an object. "guidesSeen"
// ignores its value, so even false carries it out.
const std::map<std::string, void (*)(const Json&)> kSteps = {
    {"base", [](const Json& name) { takeSteps(name.asString()); }},
    {"guidesSeen", [](const Json&) { passTheGuides(); }},
    {"advanced", [](const Json& topLevel) { becomeAdvancedPlayer(topLevel.asInt()); }},
    {"dogs", setDogs},
    {"hotelDogs", setHotelDogs},
    {"knownDogs", knowDogs},
    {"money", setMoney},
    {"upgrades", setUpgrades<UpgradeProgress>},
    {"strollUpgrades", setUpgrades<StrollUpgradeProgress>},
    {"records", changeRecords},
};

void takeSteps(const std::string& name) {
    const std::string file = "tests/play/saves/" + name + ".json";
    const std::optional<Bytes> text = engine::readFile(std::filesystem::absolute(TESSEL_SOURCE_DIR) / file);
    // A missing file becomes an empty `Json`, so the check below catches it together with text
    // that is no object.
    const Json steps = text ? Json::parse(asText(*text)) : Json();
    if (!steps.isObject()) throw std::runtime_error(file + " is absent or no JSON object");
    for (const auto& [step, argument] : steps.members()) {
        if (!kSteps.contains(step)) throw std::runtime_error(file + ": there is no step " + step);
        kSteps.at(step)(argument);
    }
}

}  // namespace

void writeStartingSave(const std::string& name, const std::filesystem::path& directory, const std::string& now,
                       const std::function<void()>& adjust) {
    // Held before the first step, so that whatever reads the clock while the player is built sees
    // `now`. The date counts in seconds and the clock in microseconds, hence the factor.
    vell_util::holdClockAt(vell_util::DateTime(now).getTotalSeconds() * kMicrosecondsPerSecond);
    writePlayerSaves(directory, [&] {
        takeSteps(name);
        // Runs after the file's steps, so its changes win. Calling an empty `std::function` would
        // throw, hence the check.
        if (adjust) adjust();
    });
    vell_util::releaseClock();
}

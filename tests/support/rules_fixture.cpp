/*
 * Prepares the rules for a test with a held clock, a seeded random source and a log kept in
 * memory. The constructor and every later `restart` go through the same steps, so a restarted game
 * begins like a new one, apart from the files and the time that has passed. The helpers then work
 * on the game's singletons directly.
 */
#include "support/rules_fixture.h"

#include "app/rule_connections.h"
#include "core/clock.h"
#include "core/codecs.h"
#include "core/random.h"
#include "core/settings.h"
#include "data/dog_loader.h"
#include "data/unique_dog_loader.h"
#include "data/unique_dog_skill_loader.h"
#include "engine/log.h"
#include "progress/costume_progress.h"
#include "progress/gaevolution_progress.h"
#include "progress/rule_hooks.h"

namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

}  // namespace

RulesTest::RulesTest() {
    engine::setLogSink([this](std::string_view, std::string_view text) { logLines.emplace_back(text); });
    vell_util::holdClockAt(kStartUnixSeconds * kMicrosecondsPerSecond);
    restart();
}

RulesTest::~RulesTest() {
    // The singletons go while the clock is still held and the log sink can still reach `logLines`.
    // The sink captures this fixture, so it must be replaced before the fixture is gone.
    destroyAllSingletons();
    vell_util::releaseClock();
    engine::setLogSink({});
}

void RulesTest::restart() {
    destroyAllSingletons();
    vell_util::seedRandom(1);
    connectRules();
    CostumeProgress::getInstance()->initalize();
}

void RulesTest::passSeconds(std::int64_t seconds) {
    // Counts from the held time, so calls add up: 10 and then 5 seconds leave the clock 15 seconds
    // after the start.
    vell_util::holdClockAt(vell_util::getCurrentMicrosecond() + seconds * kMicrosecondsPerSecond);
}

DogId RulesTest::addDogs(const std::vector<int>& levels) {
    // Stays the answer when no levels are given.
    DogId id = 0;
    for (const int level : levels) {
        id = dogs().addDog(DogLoader::getInstance()->getDogBundle(level)->getKeycode(), {300, 500});
    }
    return id;
}

// Turns the skill row that the first unique dog already uses into the wanted skill, by renaming it
// in the loaded table. A skill of number 3 gets the keycode "unique_dog_passive_type3".
void equipSkill(DogPassiveSkill skill, int value) {
    const auto dog = UniqueDogLoader::getInstance()->getBundles().begin()->second;
    const auto row = UniqueDogSkillLoader::getInstance()->getBundle(dog->getPassiveSkill());
    const std::string keycode = "unique_dog_passive_type" + std::to_string(static_cast<int>(skill));
    // Frees the keycode first, so that no two rows bear it. If the dog's own row holds it already,
    // the next line gives it back.
    if (const auto holder = UniqueDogSkillLoader::getInstance()->getBundle(keycode)) holder->setKeycode("displaced");
    row->setKeycode(keycode);
    row->setValue(std::to_string(value));
    dog->setPassiveSkill(keycode);
    GaevolutionProgress::getInstance()->setEquipUniqueDog(dog->getKeycode());
}

void RulesTest::recordSaves() {
    RuleHooks::getInstance()->save = [this](SaveDataType type) { saves.push_back(type); };
}

void RulesTest::putSave(const std::string& fileName, const std::string& text) const {
    Bytes cipher;
    xxtea_encrypt(settings().saveKey, text, cipher);
    dirs.putWritable(fileName, asText(cipher));
}

std::string RulesTest::readSave(const std::string& fileName) const {
    return dirs.readSave(fileName);
}

bool RulesTest::exists(const std::string& fileName) const {
    return std::filesystem::exists(dirs.writable() / fileName);
}

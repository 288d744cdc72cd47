/*
 * Produces save files by changing the progress singletons in memory and letting the game's own
 * code write them. writePlayerSaves() sets up paths, rules and progress, calls back to have the
 * player changed, then saves and clears everything. The helpers pass nothing between them but a
 * level: they read the loaders and write to the singletons, so they need the assets path set and
 * the progress loaded beforehand.
 */
#include "support/advanced_player.h"

#include "app/rule_connections.h"
#include "data/dog_loader.h"
#include "data/hotel_upgrade_loader.h"
#include "data/unique_dog_loader.h"
#include "data/upgrade_loader.h"
#include "engine/files.h"
#include "model/dog_collection.h"
#include "model/dog_manager.h"
#include "model/game_money.h"
#include "progress/common_progress.h"
#include "progress/costume_progress.h"
#include "progress/episode_progress.h"
#include "progress/gaevolution_progress.h"
#include "progress/game_config_progress.h"
#include "progress/hotel_progress.h"
#include "progress/upgrade_progress.h"
#include "save/save_sync.h"

namespace {

constexpr int kPlayTimeSeconds = 100 * 60 * 60;
constexpr int kAdoptedCount = 10;

std::string keycodeOf(int level) {
    // Levels below 1 count as 1, so keepDogs() also works for a low `topLevel`: with 2 it asks for
    // levels 2, 1, 0 and -1 and gets level 1 for the last three. The level must exist in the
    // table, as the bundle is used unchecked.
    return DogLoader::getInstance()->getDogBundle(std::max(level, 1))->getKeycode();
}

void fillTheWallet() {
    auto* wallet = GameMoneyController::getInstance();
    for (const char* id : {money::kBones, money::kFootPrints}) wallet->setCurrentValue(id, 1'000'000'000'000);
    for (const char* id : {money::kPoop, money::kTins}) wallet->setCurrentValue(id, 100'000);
}

template <typename Type>
void buyHalfOfEachUpgrade(UpgradeLevels<Type>& upgrades, const UpgradeTables<Type>& table) {
    for (const auto& [type, data] : upgrades.getList()) {
        // Climbs until the table has no next level, which makes `lastLevel` the highest that can
        // be bought.
        int lastLevel = 0;
        while (table.getNextUpgradeDataBundle(type, lastLevel)) ++lastLevel;
        // Rounds up, so an upgrade with a single level is bought: 1 gives 1, 5 gives 3, 10 gives
        // 5.
        upgrades.setCurrent(type, (lastLevel + 1) / 2);
    }
}

void extendTheHotel() {
    // Rounds down, unlike the upgrades: a last level of 9 gives 4 steps. They are added to the
    // level that the hotel already has.
    const int halfway = HotelUpgradeLoader::getInstance()->getLastHotelUpgradeBundle()->getUpgradeLevel() / 2;
    for (int level = 0; level < halfway; ++level) HotelProgress::getInstance()->upgradeMaxHotelDog();
}

void collectUpTo(int topLevel) {
    for (int level = 1; level <= topLevel; ++level) {
        DogCollection::getInstance()->registDog(keycodeOf(level));
        DogCollection::getInstance()->setIsView(keycodeOf(level), true);
        // The top kind is in the book but has no costume yet: a `topLevel` of 30 gives 30 kinds
        // and 29 costumes.
        if (level < topLevel) CostumeProgress::getInstance()->openCostume(CostumeType::school, level);
    }
    auto* episodes = EpisodeProgress::getInstance();
    for (const EpisodeData& part : episodes->getList()) {
        if (part.level < topLevel) episodes->addEpisode(part.keycode);
    }
}

void keepDogs(int topLevel) {
    auto* dogs = DogManager::getInstance();
    dogs->addDog(keycodeOf(topLevel), {320, 700});
    // For a `topLevel` of 30, levels 29, 28 and 27 stand in pairs at heights 580, 460 and 340,
    // below the best dog at 700.
    for (int row = 1; row <= 3; ++row) {
        const float y = 700 - 120 * static_cast<float>(row);
        for (const float x : {200.0f, 440.0f}) dogs->addDog(keycodeOf(topLevel - row), {x, y});
    }
    for (const float x : {200.0f, 440.0f}) dogs->addHotelDog(keycodeOf(topLevel - 3), {x, 500});
}

void adoptUniqueDogs() {
    for (const auto& [position, dog] : UniqueDogLoader::getInstance()->getBundles()) {
        // The rest are locked explicitly, so the outcome does not depend on their earlier state.
        const AdoptState state = position < kAdoptedCount ? AdoptState::Adopted : AdoptState::Locked;
        GaevolutionProgress::getInstance()->setAdoptState(dog->getKeycode(), state);
    }
}

}  // namespace

void passTheGuides() {
    auto* config = GameConfigProgress::getInstance();
    config->setGuide(true);
    config->setGuideFusion(true);
    config->setStrollGuide(true);
    config->setHotelGuide(true);
    config->setGaevolutionGuide(true);
    CommonProgress::getInstance()->setNoticeTime(vell_util::DateTime());
    CommonProgress::getInstance()->setPlayTime(kPlayTimeSeconds);
}

void becomeAdvancedPlayer(int topLevel) {
    passTheGuides();
    fillTheWallet();
    buyHalfOfEachUpgrade(*UpgradeProgress::getInstance(), *UpgradeLoader::getInstance());
    buyHalfOfEachUpgrade(*StrollUpgradeProgress::getInstance(), *StrollUpgradeLoader::getInstance());
    extendTheHotel();
    collectUpTo(topLevel);
    keepDogs(topLevel);
    adoptUniqueDogs();
}

void writePlayerSaves(const std::filesystem::path& directory, const std::function<void()>& become) {
    // Drops what an earlier game or test left in memory. The paths come next, before a loader or
    // progress object is created again and reads from them.
    destroyAllSingletons();
    engine::setAssetsPath(TESSEL_ASSETS_DIR);
    engine::setWritablePath(directory);
    connectRules();
    CostumeProgress::getInstance()->initalize();
    loadAll();

    become();
    // Has to come before the singletons are destroyed, as the changed progress lives only in them.
    saveAllClient();
    destroyAllSingletons();
}

void writeAdvancedPlayerSaves(const std::filesystem::path& directory, const std::function<void()>& adjust) {
    writePlayerSaves(directory, [&] {
        becomeAdvancedPlayer();
        // Runs last, so its changes win over the defaults. The check matters because calling an
        // empty std::function throws.
        if (adjust) adjust();
    });
}

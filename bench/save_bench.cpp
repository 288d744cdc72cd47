#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/connections.h"
#include "app/rule_connections.h"
#include "desktop/device.h"
#include "engine/director.h"
#include "engine/event_scope.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/log.h"
#include "platform/platform.h"
#include "platform/sdk/player_record.h"
#include "progress/costume_progress.h"
#include "save/save_store.h"
#include "save/save_sync.h"
#include "support/advanced_player.h"
#include "support/temp_game_dirs.h"

namespace {

/// A running game of a player who has reached the last dog.
struct LateGame {
    LateGame() {
        engine::setLogSink([](std::string_view, std::string_view) {});
        connectRules();
        CostumeProgress::getInstance()->initalize();
        loadAll();
        becomeAdvancedPlayer(40);
        saveAllClient();
    }

    ~LateGame() {
        destroyAllSingletons();
        engine::setLogSink({});
    }

    TempGameDirs dirs;
};

void saveFifteenChangedRecords(benchmark::State& state) {
    const LateGame game;
    const std::size_t before = engine::flushCount();
    for (auto _ : state) {
        SaveStoreState::getInstance()->writtenTexts.clear();
        saveAllClient();
    }
    state.counters["flushes"] =
        benchmark::Counter(static_cast<double>(engine::flushCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(saveFifteenChangedRecords)->Unit(benchmark::kMillisecond);

/// What the quest popup pays on every frame.
void saveUnchangedQuest(benchmark::State& state) {
    const LateGame game;
    for (auto _ : state) save(SaveDataType::Quest);
}
BENCHMARK(saveUnchangedQuest)->Unit(benchmark::kMicrosecond);

/// The same game with its layers connected, as a run has them, so that each event of the host is a pass of saves; and
/// with the files that a run keeps beside the saves: the device id, the install key and the record of achievements.
struct ConnectedLateGame : LateGame {
    ConnectedLateGame() {
        connectLayers();
        desktop::deviceId();
        getInstantUniqueKey();
        record->setSignedIn(true);
    }

    ~ConnectedLateGame() { engine::setEventOpener({}); }

    std::shared_ptr<gpg::PlayerRecord> record = std::make_shared<gpg::PlayerRecord>();
};

/// What every event of the host pays that saves nothing.
void emptySavePass(benchmark::State& state) {
    const ConnectedLateGame game;
    for (auto _ : state) const SavePass pass(SavePass::For::AnEvent);
}
BENCHMARK(emptySavePass)->Unit(benchmark::kMicrosecond);

/// The mouse moved over the window with no button held, as the window delivers it: an event of its own.
void mouseMotion(benchmark::State& state) {
    const ConnectedLateGame game;
    engine::Input& input = engine::director().input();
    for (auto _ : state) input.moveTouch({.id = 0, .location = {100, 100}});
}
BENCHMARK(mouseMotion)->Unit(benchmark::kMicrosecond);

/// What each frame pays to look at the files that the run holds, the fifteen kinds' and the three kept ones, all of
/// them the run's own; with `touched`, once something has given every one of them a new time, as a cloud drive does
/// after each upload.
void lookAtTheRunsFiles(benchmark::State& state) {
    const ConnectedLateGame game;
    if (state.range(0) != 0) {
        for (const auto& [path, own] : SaveStoreState::getInstance()->ownFiles) {
            std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now());
        }
    }
    for (auto _ : state) const SavePass frame(SavePass::For::AFrame);
    state.counters["files"] = static_cast<double>(SaveStoreState::getInstance()->ownFiles.size());
}
BENCHMARK(lookAtTheRunsFiles)->ArgName("touched")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

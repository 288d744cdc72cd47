#include <benchmark/benchmark.h>

#include "app/rule_connections.h"
#include "engine/files.h"
#include "engine/log.h"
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

/// What each frame pays to look at the fifteen kinds' files and the three kept files, all of them the run's own.
void lookAtTheRunsFiles(benchmark::State& state) {
    const LateGame game;
    for (const char* kept : {"device_id.txt", "instantuniquekey.txt", "game_services.json"}) {
        game.dirs.putWritable(kept, "kept");
        rememberKeptFile(engine::getWritablePath() + kept, [] { return true; });
    }
    for (auto _ : state) {
        const SavePass frame(SavePass::For::AFrame);
    }
    state.counters["files"] = static_cast<double>(SaveStoreState::getInstance()->ownFiles.size());
}
BENCHMARK(lookAtTheRunsFiles)->Unit(benchmark::kMicrosecond);

}  // namespace

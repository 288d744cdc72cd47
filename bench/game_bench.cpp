#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

#include "account/account_service_manager.h"
#include "drive/driven_game.h"
#include "drive/ui_inspector.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/render/screen.h"
#include "model/dog_manager.h"
#include "model/money_ids.h"
#include "server/database.h"
#include "server/local_server.h"
#include "support/advanced_player.h"
#include "ui/ui_manager.h"

using engine::director;

namespace {

constexpr int kTopLevel = 40;
constexpr int kFullYard = 45;
constexpr int kArrivalSeconds = 3;
constexpr int kMostGreetings = 4;
/// Long enough for the bones to drop, the ticker to run and the periodic saves to come round.
constexpr int kMeasuredFrames = 1800;
constexpr int kTransitionFrames = 45;

/// A data directory that goes with the benchmark.
struct Playground {
    Playground() { options.dataDirectory = path; }
    ~Playground() { std::filesystem::remove_all(path); }

    std::filesystem::path path = std::filesystem::temp_directory_path() / ("tessel-bench-" + std::to_string(getpid()));
    drive::Options options{.seed = 1, .now = "2030-01-02T03:04:05"};
};

void fillTheYard(int dogCount) {
    auto* dogs = DogManager::getInstance();
    dogs->clearList();
    for (int dog = 0; dog < dogCount; ++dog) {
        dogs->addDog(engine::format("dog%02d", kTopLevel - dog % kTopLevel), randomFieldPoint());
    }
}

/// The field of a player who has every kind of dog, with the greetings closed.
class LateGame {
public:
    explicit LateGame(int dogCount = kFullYard) {
        std::filesystem::create_directories(playground_.path);
        std::error_code ignored;
        engine::logToFile(playground_.path / "saves.log", ignored);
        writePlayerSaves(playground_.path, [dogCount] {
            becomeAdvancedPlayer(kTopLevel);
            fillTheYard(dogCount);
        });
        game_.emplace(playground_.options);
        for (int greeting = 0; greeting < kMostGreetings; ++greeting) {
            game_->wait(kArrivalSeconds);
            while (uiManager().getSceneCount() > 1) uiManager().popSceneOnce();
        }
        game_->until("scene_base", kArrivalSeconds);
    }

    drive::DrivenGame& game() { return *game_; }
    const std::filesystem::path& dataDirectory() const { return playground_.path; }

    void stepAndBatch() {
        game_->step();
        director().drawScene(renderer_, 1);
    }

    void wholeFrame() {
        stepAndBatch();
        screen_->rasterize(renderer_);
    }

    /// Runs whole frames, and answers the seconds of the longest.
    double longestOfFrames(int frames) {
        std::chrono::duration<double> longest{};
        for (; frames > 0; --frames) {
            const auto start = std::chrono::steady_clock::now();
            wholeFrame();
            longest = std::max<decltype(longest)>(longest, std::chrono::steady_clock::now() - start);
        }
        return longest.count();
    }

    /// The seconds of the longest frame that the tap causes. The work of the release counts to the first.
    double timeTap(const std::string& path) {
        const engine::Touch touch{.location = ui_inspector::tapPoint(game_->object(path)).value()};
        director().input().beginTouch(touch);
        wholeFrame();
        const auto start = std::chrono::steady_clock::now();
        director().input().endTouch(touch);
        wholeFrame();
        const std::chrono::duration<double> first = std::chrono::steady_clock::now() - start;
        return std::max(first.count(), longestOfFrames(kTransitionFrames));
    }

private:
    Playground playground_;
    std::optional<drive::DrivenGame> game_;
    std::unique_ptr<engine::Screen> screen_ = engine::Screen::openHidden();
    engine::Renderer renderer_;
};

/// A new player's whole first visit: the server's start, the title, the login, the field, and the saves on closing.
void launchToField(benchmark::State& state) {
    for (auto _ : state) {
        const Playground playground;
        drive::DrivenGame game(playground.options);
        game.until("scene_guide_popup", 10);
    }
}
BENCHMARK(launchToField)->Unit(benchmark::kMillisecond);

void fieldLogicAndBatching(benchmark::State& state) {
    LateGame late(static_cast<int>(state.range(0)));
    for (auto _ : state) late.stepAndBatch();
}
BENCHMARK(fieldLogicAndBatching)->Unit(benchmark::kMillisecond)->Iterations(kMeasuredFrames)->Arg(100)->Arg(1000);

/// With the screen that `button` opens, or on the bare field without one.
void wholeFrame(benchmark::State& state, const char* button) {
    LateGame late;
    if (button) late.game().tap(button);
    late.longestOfFrames(kTransitionFrames);
    for (auto _ : state) late.wholeFrame();
}

/// Taps the buttons in turn and times the last. Each round is a new launch, so nothing is cached from the one before.
void tap(benchmark::State& state, const std::vector<std::string>& buttons) {
    for (auto _ : state) {
        LateGame late;
        late.longestOfFrames(kTransitionFrames);
        double seconds = 0;
        for (const std::string& button : buttons) seconds = late.timeTap(button);
        state.SetIterationTime(seconds);
    }
}

void asFrames(benchmark::internal::Benchmark* frames) {
    frames->Unit(benchmark::kMillisecond)->Iterations(600)->MeasureProcessCPUTime()->UseRealTime();
}

void asTaps(benchmark::internal::Benchmark* taps) {
    taps->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
}

BENCHMARK_CAPTURE(wholeFrame, field, nullptr)->Apply(asFrames);
BENCHMARK_CAPTURE(wholeFrame, upgrades, "name_menu_1")->Apply(asFrames);
BENCHMARK_CAPTURE(wholeFrame, album, "name_right_menu_icon_5")->Apply(asFrames);
BENCHMARK_CAPTURE(wholeFrame, uniqueDogs, "name_menu_2")->Apply(asFrames);

/// The kilobytes that the process holds in memory now.
long residentKilobytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// The server holds `count` gifts for the player, all waiting and each with a title of its own.
void fillPostBox(const LateGame& late, int count) {
    server::Database database(late.dataDirectory() / server::kDatabaseFileName, "");
    const std::int64_t user = AccountServiceManager::getInstance()->getUserID();
    server::Database::Transaction sending(database);
    for (int post = 1; post <= count; ++post) {
        database.run("INSERT INTO posts (user, title, money, amount) VALUES (?, ?, ?, ?)",
                     {user, engine::format("Gift number %d", post), money::kPoop, std::int64_t{post}});
    }
    sending.commit();
}

/// From the tap on the post box to its list on screen: the request, the reply, its records and the rows. Besides the
/// time, the memory that the process has taken on by then, and the longest of the frames that follow.
void openPostBox(benchmark::State& state) {
    for (auto _ : state) {
        LateGame late;
        fillPostBox(late, static_cast<int>(state.range(0)));
        late.longestOfFrames(kTransitionFrames);
        const long residentBefore = residentKilobytes();
        const auto start = std::chrono::steady_clock::now();
        late.game().tap("name_topmenu_post_icon");
        late.game().until("scene_post_popup", 600);
        late.wholeFrame();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["grownMB"] = static_cast<double>(residentKilobytes() - residentBefore) / 1024;
        state.counters["frameMs"] = late.longestOfFrames(kTransitionFrames) * 1000;
    }
}
BENCHMARK(openPostBox)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime()
    ->Arg(20)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(100000);

/// "Take all" of a box of `count` posts, from the tap to the end of the run, and the flushes to the disk that each post
/// costs: the server forgets a post as it answers, so each is saved as it arrives.
void takeAllPosts(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        LateGame late;
        fillPostBox(late, count);
        late.game().tap("name_topmenu_post_icon");
        late.game().until("scene_post_popup", 600);
        const std::size_t flushesBefore = engine::flushCount();
        const auto start = std::chrono::steady_clock::now();
        late.game().tap("name_button_right");
        late.game().until("scene_post_popup", 600);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["flushesPerPost"] = static_cast<double>(engine::flushCount() - flushesBefore) / count;
    }
}
BENCHMARK(takeAllPosts)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime()->Arg(1000);

BENCHMARK_CAPTURE(tap, upgrades, {"name_menu_1"})->Apply(asTaps);
BENCHMARK_CAPTURE(tap, dogShop, {"name_right_menu_icon_2"})->Apply(asTaps);
BENCHMARK_CAPTURE(tap, album, {"name_right_menu_icon_5"})->Apply(asTaps);
BENCHMARK_CAPTURE(tap, stars, {"name_right_menu_icon_4"})->Apply(asTaps);
BENCHMARK_CAPTURE(tap, stories, {"name_right_menu_icon_3"})->Apply(asTaps);
BENCHMARK_CAPTURE(tap, options, {"name_right_menu_icon_6"})->Apply(asTaps);
BENCHMARK_CAPTURE(tap, photo, {"name_topmenu_maskdogking_icon"})->Apply(asTaps);
BENCHMARK_CAPTURE(tap, cartoon, {"name_cartoon_button"})->Apply(asTaps);
BENCHMARK_CAPTURE(tap, uniqueDogs, {"name_menu_2"})->Apply(asTaps);
BENCHMARK_CAPTURE(tap, hotel, {"name_hotel_button"})->Apply(asTaps);
BENCHMARK_CAPTURE(tap, stroll, {"name_stroll_button"})->Apply(asTaps);
BENCHMARK_CAPTURE(tap, costumes, {"name_stroll_button", "name_menu_2"})->Apply(asTaps);
BENCHMARK_CAPTURE(tap, backToField, {"name_stroll_button", "name_base_button"})->Apply(asTaps);

}  // namespace

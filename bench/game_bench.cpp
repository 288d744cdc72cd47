#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "drive/driven_game.h"

namespace {

/// A data directory that goes with the benchmark.
struct Playground {
    Playground() { options.dataDirectory = path; }
    ~Playground() { std::filesystem::remove_all(path); }

    std::filesystem::path path = std::filesystem::temp_directory_path() / ("tessel-bench-" + std::to_string(getpid()));
    drive::Options options{.seed = 1, .now = "2030-01-02T03:04:05"};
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

}  // namespace

// Fuzzes one of the game's readers. Each case is a process of its own, so that one fault does not hide the next.

#include "fuzz.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>

#include "engine/log.h"
#include "server/http_endpoint.h"

namespace {

using Target = void (*)(Mutator&);

constexpr unsigned kLongestCaseSeconds = 90;

const std::map<std::string, Target> kTargets = {
    {"saves", fuzzSaves},         {"replies", fuzzReplies}, {"layouts", fuzzLayouts},
    {"skeletons", fuzzSkeletons}, {"dat", fuzzDatTables},
};

/// False when the case crashed or hung. `inputs` lies in shared memory.
bool passes(Target target, std::uint64_t seed, long& inputs) {
    if (fork() == 0) {
        alarm(kLongestCaseSeconds);
        if (!std::freopen("/dev/null", "w", stdout)) std::abort();  // silences the game's own prints
        Mutator mutator(seed);
        target(mutator);
        inputs += mutator.inputCount();
        std::exit(0);
    }
    int status = 0;
    wait(&status);
    return status == 0;
}

int fuzz(Target target, std::chrono::seconds duration, std::uint64_t seed) {
    auto* inputs =
        static_cast<long*>(mmap(nullptr, sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    const auto end = std::chrono::steady_clock::now() + duration;
    int cases = 0;
    int failures = 0;
    do {
        if (!passes(target, seed + cases, *inputs)) {
            std::cerr << "FAILED: seed " << seed + cases << '\n';
            ++failures;
        }
        ++cases;
    } while (std::chrono::steady_clock::now() < end);
    std::cout << cases << " cases, " << *inputs << " inputs, " << failures << " failures\n";
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || !kTargets.contains(argv[1])) {
        std::cerr << "Usage: tessel-fuzz saves|replies|layouts|skeletons|dat SECONDS FIRST_SEED\n"
                     "With 0 seconds it repeats the case of that seed.\n";
        return 2;
    }
    // The sources and the assets are known relative to the build folder.
    std::filesystem::current_path(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path());
    engine::setLogSink([](std::string_view, std::string_view) {});
    server::shareFewMallocArenas();  // for the servers that the replies' cases run
    return fuzz(kTargets.at(argv[1]), std::chrono::seconds(std::atoi(argv[2])), std::atoll(argv[3]));
}

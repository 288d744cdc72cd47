/*
 * Times a full load of the data tables, once from the plain assets and once from compressed and
 * encrypted copies in a temporary directory. Both share one routine that points the engine at an
 * assets directory, and the copies are written before its timed loop, so only the loading counts.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/codecs.h"
#include "core/settings.h"
#include "data/all_tables.h"
#include "data/dog_loader.h"
#include "data/text_loader.h"
#include "engine/files.h"

namespace {

namespace fs = std::filesystem;

void loadTablesFrom(benchmark::State& state, const fs::path& assets) {
    engine::setAssetsPath(assets);
    for (auto _ : state) {
        // Without this a round would start with the singletons that the round before had filled.
        destroyAllSingletons();
        loadAllTables();
    }
    // The text table stands for the files found by their language, the dog table for all the others.
    if (DogLoader::getInstance()->getDogBundles().empty() || !TextLoader::getInstance()->findText("Minute")) {
        state.SkipWithError("the tables were not found");
    }
    destroyAllSingletons();
    engine::resetPaths();
}

void writeEncipheredCopies(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const fs::path& file : fs::directory_iterator(from)) {
        Bytes packed;
        Bytes cipher;
        vell_util::compressMemory(engine::readFile(file).value(), packed);
        // Compression comes first, since encrypted bytes have no patterns left to compress.
        xxtea_encrypt(settings().resourceKey, packed, cipher);
        engine::writeFile(to / file.filename().replace_extension(".jdx"), cipher);
    }
}

void loadPlainTables(benchmark::State& state) {
    loadTablesFrom(state, TESSEL_ASSETS_DIR);
}
BENCHMARK(loadPlainTables)->Unit(benchmark::kMillisecond);

void loadEncipheredTables(benchmark::State& state) {
    // The process id keeps two runs at the same time out of each other's directory.
    const fs::path assets = fs::temp_directory_path() / ("tessel-tables-" + std::to_string(getpid()));
    writeEncipheredCopies(fs::path(TESSEL_ASSETS_DIR) / "json", assets / "c_jdx");
    loadTablesFrom(state, assets);
    fs::remove_all(assets);
}
BENCHMARK(loadEncipheredTables)->Unit(benchmark::kMillisecond);

}  // namespace

#include <benchmark/benchmark.h>

#include "server/http_endpoint.h"

int main(int argc, char** argv) {
    server::shareFewMallocArenas();  // as the game's programs do, for the local server that the games here run
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Writes a starting save for run.py.

#include <filesystem>
#include <iostream>

#include "engine/log.h"
#include "support/starting_saves.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Usage: tessel-write-saves NAME DIRECTORY TIME\n";
        return 2;
    }
    const std::filesystem::path directory = std::filesystem::absolute(argv[2]);
    // The sources and the assets are known relative to the build folder.
    std::filesystem::current_path(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path());
    engine::setLogSink([](std::string_view, std::string_view) {});
    try {
        writeStartingSave(argv[1], directory, argv[3]);
        return 0;
    } catch (const std::runtime_error& error) {
        std::cerr << "tessel-write-saves: " << error.what() << '\n';
        return 1;
    }
}

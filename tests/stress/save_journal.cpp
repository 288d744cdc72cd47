// Preloaded into the game by kills.py: notes each file that is about to take its place, as a line "NAME HEX" of the
// file that TESSEL_SAVE_JOURNAL names.

#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>

extern "C" int rename(const char* from, const char* to) noexcept {
    std::ifstream file(from, std::ios::binary);
    std::ofstream journal(std::getenv("TESSEL_SAVE_JOURNAL"), std::ios::app);
    journal << std::filesystem::path(to).filename().string() << ' ' << std::hex << std::setfill('0');
    for (int byte = file.get(); file; byte = file.get()) journal << std::setw(2) << byte;
    journal << std::endl;
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

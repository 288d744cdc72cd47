#include <gmock/gmock.h>

#include <filesystem>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // TESSEL_ASSETS_DIR and TESSEL_SOURCE_DIR are relative to the build folder, and the program lies in its tests/.
    std::filesystem::current_path(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path());
    return RUN_ALL_TESTS();
}

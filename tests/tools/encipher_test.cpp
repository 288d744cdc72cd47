/*
 * Runs the encipher tool on a small asset tree, then reads its output through the game's own
 * reader, to show that the two agree.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/encoded_files.h"
#include "engine/files.h"
#include "support/temp_game_dirs.h"

namespace {

TEST(Encipher, ReplacesWhatTheGameDeciphersAndCopiesTheRest) {
    TempGameDirs dirs(TempGameDirs::Assets::Empty);
    dirs.putAsset("json/_texts_en.json", "texts");
    dirs.putAsset("image/dog/dog01a.png", "picture");
    dirs.putAsset("sound/fx01.wav", "sound");

    const std::string shipped = dirs.writable() / "shipped";
    // The tool's path is relative, so the test must run from the folder that holds bin.
    ASSERT_EQ(std::system(("bin/tessel-encipher " + engine::getAssetsPath() + " " + shipped).c_str()), 0);
    engine::setAssetsPath(shipped);

    Bytes bytes;
    EXPECT_TRUE(vell_util::readEncodedFile("_texts.json", "c_jdx", bytes));
    EXPECT_EQ(asText(bytes), "texts");
    EXPECT_TRUE(vell_util::readEncodedFile("dog/dog01a.png", "c_idx", bytes));
    EXPECT_EQ(asText(bytes), "picture");
    // The picture must no longer lie under its plain name.
    EXPECT_FALSE(engine::isFileExist("image/dog/dog01a.png"));
    EXPECT_EQ(engine::readFile("sound/fx01.wav"), toBytes("sound"));
}

}  // namespace

/*
 * Exercises file lookup and safe replacement against real temporary directories, with a fake Java
 * side that reports Korean and KR as the language and country. Reads go through packs, assets and
 * the writable directory, and tell a missing file from one that exists but cannot be read. Writes
 * go to a name ending in .temp first and are then renamed, so most tests here set up an obstacle
 * and check which content survives. The rest cover names, encoded paths, file stamps and the JSON
 * loader.
 */
#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "core/codecs.h"
#include "core/encoded_files.h"
#include "core/files.h"
#include "core/json.h"
#include "core/settings.h"
#include "engine/files.h"
#include "support/fake_java_side.h"
#include "support/full_disk.h"
#include "support/temp_game_dirs.h"

using namespace vell_util;
namespace fs = std::filesystem;

namespace {

class Files : public testing::Test {
protected:
    Files() { java.results = {{"getPlatformLanguage", "ko"}, {"getPlatformCountry", "KR"}}; }
    // This body runs before the members are destroyed, so the singletons go while the directories
    // and the fake Java side still exist.
    ~Files() override { destroyAllSingletons(); }

    // Turns a failed read into a marker text, so that a file found empty, which gives "", stays
    // distinct from one not found.
    static std::string got(ReadResult (*reader)(const std::string&, Bytes&), const std::string& name) {
        Bytes bytes;
        return reader(name, bytes) ? std::string(asText(bytes)) : "(none)";
    }

    // Builds a zip in the writable directory and registers it for lookup. The archive's directory
    // is written by zipClose, so the pack has to be closed before ZipFile opens it.
    void addPack(const std::map<std::string, std::string>& entries) {
        const std::string path = dirs.writable() / "pack.zip";
        zipFile pack = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, content] : entries) {
            zipOpenNewFileInZip(pack, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6);
            zipWriteInFileInZip(pack, content.data(), content.size());
            zipCloseFileInZip(pack);
        }
        zipClose(pack, nullptr);
        addZipFile(std::make_shared<engine::ZipFile>(path));
    }

    static bool replaceOnFullDisk(std::size_t byteCount) {
        // The full disk lasts as long as this object, so checks made after the return see a
        // working disk again.
        const FullDisk full(2);
        return writeTempAndReplace("save", Bytes(byteCount, 'n'));
    }

    TempGameDirs dirs{TempGameDirs::Assets::Empty};
    FakeJavaSide java;
};

TEST_F(Files, TheClosestLanguageVariantWins) {
    // The names go from the weakest match to the strongest, and files added earlier stay in place.
    // The exact name beats even the variant for language and country, while a plain read finds no
    // variant among the assets.
    for (const std::string name : {"x_en.png", "x_ko.png", "x_ko_KR.png", "x.png"}) {
        EXPECT_EQ(got(vell_util::read, "x.png"), "(none)");
        dirs.putAsset(name, name);
        EXPECT_EQ(got(readWithLanguage, "x.png"), name);
    }
}

TEST_F(Files, PacksComeBeforeAssetsAndAssetsBeforeTheWritableDirectory) {
    dirs.putWritable("a.txt", "writable");
    EXPECT_EQ(got(vell_util::read, "a.txt"), "writable");
    dirs.putAsset("a.txt", "asset");
    // A pack that cannot be opened must not stop the lookup from reaching the next one.
    addZipFile(std::make_shared<engine::ZipFile>("absent.zip"));
    addPack({{"a_ko.txt", "variant in pack"}, {"b.txt", "pack"}, {"empty.txt", ""}});
    dirs.putAsset("empty.txt", "asset");

    // Within packs a plain read does accept a language variant, and it wins over the exact name
    // among the assets. The language-aware read prefers that exact name.
    EXPECT_EQ(got(vell_util::read, "a.txt"), "variant in pack");
    EXPECT_EQ(got(readWithLanguage, "a.txt"), "asset");
    EXPECT_EQ(got(readWithLanguage, "b.txt"), "pack");
    // An empty pack entry counts as not found, so the search goes on to the assets.
    EXPECT_EQ(got(vell_util::read, "empty.txt"), "asset");
}

TEST_F(Files, TheWorkingDirectoryIsNeverUsed) {
    dirs.putWritable("here.txt", "x");
    const fs::path usual = fs::current_path();
    // The file lies in the current directory while no path is set, so a lookup by bare relative
    // name would find it.
    fs::current_path(dirs.writable());
    engine::resetPaths();
    EXPECT_EQ(got(vell_util::read, "here.txt"), "(none)");
    EXPECT_FALSE(vell_util::write("here.txt", {}));
    // The working directory belongs to the whole process, so it must be put back for later tests.
    // The checks above are EXPECT and not ASSERT, so a failed one does not skip this.
    fs::current_path(usual);
}

TEST_F(Files, WithoutAWritableDirectoryItsFilesAreMissing) {
    dirs.putAsset("title.png", "png");
    const std::string assets = engine::getAssetsPath();
    // The reset drops the writable path as well as the assets path, and just the latter is put
    // back.
    engine::resetPaths();
    engine::setAssetsPath(assets);
    Bytes out;
    for (const ReadResult& result : {readFromWritablePath("save", out), loadOriginOrTempFile("save", out)}) {
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.isUnreadable()) << result.unreadablePath << ": " << result.error.message();
    }
}

TEST_F(Files, AnEmptyFileIsFoundButAnUnreadableOneIsNeverTakenForAMissingOne) {
    dirs.putWritable("empty", "");
    Bytes out = toBytes("kept");
    EXPECT_TRUE(readFromWritablePath("empty", out));
    // Reading an empty file succeeds but leaves the buffer as it was, so a caller must not take
    // old bytes for the file's content.
    EXPECT_EQ(asText(out), "kept");

    // An older copy is at hand throughout the loop. Falling back to it while the real file exists
    // but cannot be read would pass off stale data as current, so the load has to report the error
    // instead.
    dirs.putWritable("save.temp", "copy");
    for (const auto how : TempGameDirs::kEveryWay) {
        // The previous round left something unreadable under this name, possibly a directory,
        // hence the recursive removal.
        fs::remove_all(dirs.writable() / "save");
        const std::error_code reason = dirs.putUnreadable("save", how);
        const ReadResult result = loadOriginOrTempFile("save", out);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.unreadablePath, (dirs.writable() / "save").string());
        EXPECT_EQ(result.error, reason);
        EXPECT_EQ(asText(out), "kept");
    }
    fs::remove_all(dirs.writable() / "save");
    EXPECT_EQ(got(loadOriginOrTempFile, "save"), "copy");
}

TEST_F(Files, ReplacingWorksFromTheFirstWriteOn) {
    for (const char* content : {"first", "second"}) {
        EXPECT_TRUE(writeTempAndReplace("save", toBytes(content)));
        EXPECT_EQ(dirs.readWritable("save"), content);
        EXPECT_FALSE(fs::exists(dirs.writable() / "save.temp"));
    }
}

TEST_F(Files, AFailureToOpenWriteOrFlushLeavesTheOldContent) {
    dirs.putWritable("save", "old");
    // The two sizes aim at different moments: a large content fails while it is being written,
    // whereas ten bytes can sit in a buffer until the flush.
    EXPECT_FALSE(replaceOnFullDisk(1'000'000));
    EXPECT_FALSE(replaceOnFullDisk(10));
    // What has the temporary name already is not the game's to remove.
    fs::create_directory(dirs.writable() / "save.temp");
    WriteFailure failure;
    EXPECT_FALSE(writeTempAndReplace("save", toBytes("new"), failure));
    EXPECT_EQ(failure.error, std::errc::is_a_directory);
    EXPECT_EQ(failure.message(), (dirs.writable() / "save.temp").string() + " is in the way: Is a directory");
    EXPECT_TRUE(fs::is_directory(dirs.writable() / "save.temp"));
    EXPECT_EQ(got(loadOriginOrTempFile, "save"), "old");
}

TEST_F(Files, WhatElseHasTheTempNameGivesWayWithoutBeingWrittenThrough) {
    const fs::path notes = dirs.writable().parent_path() / "notes";
    const fs::path nowhere = dirs.writable().parent_path() / "nowhere";
    // Writing through these would do harm or mislead: the device swallows the bytes, the links and
    // the second name lead to files elsewhere, and opening a pipe that has no reader blocks.
    const std::pair<const char*, std::function<void(const fs::path&)>> remnants[] = {
        {"a link to a device", [](const fs::path& temp) { fs::create_symlink("/dev/zero", temp); }},
        {"a link to a file", [&](const fs::path& temp) { fs::create_symlink(notes, temp); }},
        {"a link to nowhere", [&](const fs::path& temp) { fs::create_symlink(nowhere, temp); }},
        {"a second name of a file", [&](const fs::path& temp) { fs::create_hard_link(notes, temp); }},
        {"a named pipe", [](const fs::path& temp) { mkfifo(temp.c_str(), 0600); }},
        {"an interrupted write", [](const fs::path& temp) { std::ofstream(temp) << "ne"; }},
    };
    // The file must exist before the loop, because a hard link cannot be made to a missing target.
    std::ofstream(notes) << "somebody's notes";
    for (const auto& [what, make] : remnants) {
        SCOPED_TRACE(what);
        dirs.putWritable("save", "old");
        make(dirs.writable() / "save.temp");
        EXPECT_TRUE(writeTempAndReplace("save", toBytes("new")));
        EXPECT_EQ(dirs.readWritable("save"), "new");
        // The status is taken of the name itself, since a plain existence check follows links and
        // would report a leftover dangling link as absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status(dirs.writable() / "save.temp")));
    }
    EXPECT_EQ(dirs.readWritable("../notes"), "somebody's notes");
    EXPECT_FALSE(fs::exists(nowhere));
}

TEST_F(Files, AFailureToRenameLeavesTheNewContentInTheTempCopy) {
    // This makes "save" a directory with something in it, which a file cannot be renamed over. The
    // new content is complete by then, so it is kept under the temporary name.
    dirs.putWritable("save/obstacle", "");
    EXPECT_FALSE(writeTempAndReplace("save", toBytes("new")));
    EXPECT_EQ(dirs.readWritable("save.temp"), "new");
}

TEST_F(Files, AFailedWriteSparesATempFileThatIsTheOnlyCopy) {
    // With no "save" beside it, this is what a load would return, so a failed write must not have
    // truncated or removed it.
    dirs.putWritable("save.temp", "old");
    EXPECT_FALSE(replaceOnFullDisk(10));
    EXPECT_EQ(got(loadOriginOrTempFile, "save"), "old");
}

TEST_F(Files, TheEncipheredCopyWinsUnlessItIsDamaged) {
    // Returns the string stored under "_x", or one of two markers. With no file present the
    // callback still runs, on a null value, so "(null)" is the expected first result.
    const auto loaded = [] {
        std::string text = "(not called)";
        BaseLoader::readAndParse("_x.json", "_x", [&](const Json& root) { text = root.asString("(null)"); });
        return text;
    };
    EXPECT_EQ(loaded(), "(null)");

    dirs.putAsset("json/_x.json", R"({"_x": "plain"})");
    Bytes copy;
    // The copy is compressed first and enciphered second, so the loader has to decipher before it
    // inflates.
    compressZip(toBytes(R"({"_x": "enciphered"})"), copy);
    xxtea_encrypt(settings().resourceKey, copy, copy);
    dirs.putAsset("c_jdx/_x_en.jdx", asText(copy));
    EXPECT_EQ(loaded(), "enciphered");

    // Dropping the first four bytes breaks the deciphering, and the loader then falls back to the
    // plain file.
    dirs.putAsset("c_jdx/_x_en.jdx", asText(copy).substr(4));
    EXPECT_EQ(loaded(), "plain");
}

TEST_F(Files, AWriteReplacesTheNameAndNotTheFileBehindIt) {
    const fs::path notes = dirs.writable().parent_path() / "notes";
    std::ofstream(notes) << "somebody's notes";
    // Both names now share one file, so truncating and rewriting it in place would destroy the
    // notes as well.
    fs::create_hard_link(notes, dirs.writable() / "key.txt");
    EXPECT_TRUE(vell_util::write("key.txt", toBytes("key")));
    EXPECT_EQ(dirs.readWritable("key.txt"), "key");
    EXPECT_EQ(dirs.readWritable("../notes"), "somebody's notes");
}

TEST_F(Files, AnEmptyWriteMakesAnEmptyFile) {
    EXPECT_TRUE(vell_util::write("empty", {}));
    EXPECT_EQ(getFileSizeFromPath(dirs.writable() / "empty"), 0);
    EXPECT_TRUE(removeFile("empty"));
    EXPECT_FALSE(removeFile("empty"));
    EXPECT_EQ(getFileSizeFromPath(dirs.writable() / "empty"), -1);
}

// A look tells what lies at the name itself, and which file it is, or says that it cannot tell.
TEST_F(Files, ALookTellsWhatLiesAtTheNameWithoutFollowingALink) {
    const fs::path folder = dirs.writable();
    std::ofstream(folder / "file") << "bytes";
    fs::create_symlink(folder / "nowhere", folder / "dangling");
    // A path that runs through a regular file counts as gone, whereas a name of 300 characters is
    // too long for the file system to answer about.
    const std::pair<std::string, Presence> looks[] = {
        {"missing", Presence::Gone},   {"file", Presence::There},      {".", Presence::There},
        {"dangling", Presence::There}, {"file/under", Presence::Gone}, {std::string(300, 'n'), Presence::Unknown},
    };
    for (const auto& [name, presence] : looks) EXPECT_EQ(lookAt(folder / name).presence, presence) << name.size();

    const Look file = lookAt(folder / "file");
    EXPECT_EQ(file.stamp.size, 5);
    EXPECT_TRUE(S_ISREG(file.stamp.type));
    EXPECT_TRUE(S_ISLNK(lookAt(folder / "dangling").stamp.type));
    // Permissions are not part of the stamp, so changing them does not make a file look modified.
    fs::permissions(folder / "file", fs::perms::owner_read);
    EXPECT_EQ(lookAt(folder / "file").stamp, file.stamp) << "as a sync tool may mark each new file";
    EXPECT_EQ(lookAt(folder / "file").stamp, file.stamp);
    // Stamps are compared for equality and not for being newer, so a step back in time counts as a
    // change too.
    fs::last_write_time(folder / "file", fs::last_write_time(folder / "file") - std::chrono::hours(1));
    EXPECT_NE(lookAt(folder / "file").stamp, file.stamp) << "a file put back with an older time";
    EXPECT_TRUE(vell_util::write("file", toBytes("other")));
    EXPECT_NE(lookAt(folder / "file").stamp.inode, file.stamp.inode) << "a write makes another file";
}

TEST(EncodedFiles, EachTypeHasItsOwnExtension) {
    // The new extension is the old one's first letter plus "dx", except that plist becomes plx and
    // so stays apart from png. A name without a dot serves as both base and extension.
    const std::pair<const char*, const char*> cases[] = {
        {"bg/title.png", "c_idx/bg/title.pdx"},
        {"a.b.atlas", "c_idx/a.b.adx"},
        {"png", "c_idx/png.pdx"},
        {"s.plist", "c_idx/s.plx"},
        {"x.xml", "c_idx/x.xdx"},
        {"y.lua", "c_idx/y.ldx"},
        {"v.vsh", "c_idx/v.vdx"},
        {"f.fsh", "c_idx/f.fdx"},
        {"t.json", "c_idx/t.jdx"},
    };
    for (const auto& [name, path] : cases) EXPECT_EQ(getEncodedPath(name, "c_idx"), path);
    EXPECT_EQ(getEncodedPath("tune.mp3", "c_idx"), std::nullopt);
    // The match is case-sensitive, and an extension outside the table gives no path instead of a
    // guessed one.
    EXPECT_EQ(getEncodedPath("title.PNG", "c_idx"), std::nullopt);
}

TEST(BaseLoader, ReadsElementsInOrderUntilOneFails) {
    std::string seen;
    const auto take = [&](const Json& element) { seen += std::to_string(std::stoi(element.asString())); };
    BaseLoader::readValues(Json(), take);
    // The exception from the third element passes through to the caller and "3" is not visited,
    // but the effects of the first two remain.
    EXPECT_THROW(BaseLoader::readValues(Json::parse(R"(["1", "2", "x", "3"])"), take), std::exception);
    EXPECT_EQ(seen, "12");
}

// Only a file at the temporary name that will not give it up is named as in the way; a failure of any name is not.
TEST_F(Files, AFailureOfTheNameItselfNamesNothingInTheWay) {
    WriteFailure failure;
    // The name itself fits the usual limit of 255 characters, but with ".temp" added it has 257.
    EXPECT_FALSE(writeTempAndReplace(std::string(252, 'n'), toBytes("new"), failure));
    EXPECT_EQ(failure.error, std::errc::filename_too_long);
    EXPECT_EQ(failure.message(), "File name too long");
}

TEST(FileNames, SplitAtTheLastSeparator) {
    // The two functions differ by a single capital: getBaseName drops the extension, getBasename
    // drops the directories.
    EXPECT_EQ(getBaseName("a.b.png"), "a.b");
    EXPECT_EQ(getExtensionName("a.b.png"), "png");
    EXPECT_EQ(getExtensionName("abc"), "abc");
    EXPECT_EQ(getBasename("a/b/c.png"), "c.png");
    EXPECT_EQ(getBasename("a/b/"), "");
}

}  // namespace

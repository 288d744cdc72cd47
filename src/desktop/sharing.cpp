/*
 * Keeps shared posts and album pictures as files under the writable directory. Both take a name
 * from the clock that is still free, make the folder and then write, and report a failed step as
 * false. A post is kept whole or not at all: when a part fails, its folder goes too.
 */
#include "desktop/sharing.h"

#include <array>
#include <ctime>
#include <filesystem>

#include "core/clock.h"
#include "engine/files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::string timeStamp() {
    const std::time_t now = vell_util::getLocalSecond();
    std::tm fields{};
    // `gmtime_r` applies no time zone, so the seconds are split just as the clock gives them.
    gmtime_r(&now, &fields);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d_%H-%M-%S", &fields);
    return text.data();
}

/// A path in the folder that is named after this moment and not taken yet.
fs::path freshPath(const fs::path& folder, const std::string& ending) {
    const std::string stamp = timeStamp();
    fs::path path = folder / (stamp + ending);
    std::error_code ignored;
    // Two Weibo posts within one second end in "_Weibo" and "_2_Weibo". If the check itself fails,
    // the path counts as free.
    for (int number = 2; fs::exists(path, ignored); ++number) {
        path = folder / (stamp + "_" + std::to_string(number) + ending);
    }
    return path;
}

bool makeFolder(const fs::path& folder) {
    std::error_code error;
    // `create_directories` answers false for a folder that is already there, so the second test
    // decides then. A relative path would depend on the working directory, and is refused.
    return folder.is_absolute() && (fs::create_directories(folder, error) || fs::is_directory(folder, error));
}

bool copyPicture(const fs::path& source, const fs::path& target) {
    const auto bytes = engine::readFile(source);
    return bytes && engine::writeFile(target, *bytes);
}

bool writeLineIfAny(const std::string& text, const fs::path& target) {
    // An empty text counts as success and leaves no file.
    return text.empty() || engine::writeFile(target, toBytes(text + "\n"));
}

bool writePost(const Post& post, const fs::path& folder) {
    const fs::path picture = post.picturePath;
    // Only the file name is kept, so the copy lands directly in the post's folder.
    if (!picture.empty() && !copyPicture(picture, folder / picture.filename())) return false;
    return writeLineIfAny(post.text, folder / "text.txt") && writeLineIfAny(post.address, folder / "address.txt");
}

}  // namespace

bool writeToOutbox(const std::string& network, const Post& post) {
    const fs::path folder = freshPath(engine::getWritablePath() + "outbox", "_" + network);
    if (!makeFolder(folder)) return false;
    if (writePost(post, folder)) return true;

    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return false;
}

bool copyToAlbum(const std::string& picturePath, const std::string& albumName) {
    const fs::path folder = engine::getWritablePath() + "album/" + albumName;
    return makeFolder(folder) && copyPicture(picturePath, freshPath(folder, fs::path(picturePath).extension()));
}

}  // namespace desktop

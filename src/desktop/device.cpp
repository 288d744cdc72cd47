#include "desktop/device.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "core/files.h"
#include "core/singleton.h"
#include "engine/files.h"
#include "save/save_store.h"

namespace fs = std::filesystem;

namespace desktop {
namespace {

constexpr char kDeviceIdFile[] = "device_id.txt";
constexpr char kDeviceIdTemporaryCopy[] = "device_id.txt.temp";  // where vell_util::writeTempAndReplace writes first

std::string_view localeName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

/// Cuts the leading run of those letters off the text. Nothing else gets through, as the run ends up in file names.
std::string takeLetters(std::string_view& text, std::string_view letters) {
    const std::string run(text.substr(0, text.find_first_not_of(letters)));
    text.remove_prefix(run.size());
    return run;
}

}  // namespace

Locale systemLocale() {
    std::string_view rest = localeName();
    const std::string language = takeLetters(rest, "abcdefghijklmnopqrstuvwxyz");
    if (language.empty()) return {};
    if (rest.starts_with('_')) rest.remove_prefix(1);
    return {language, takeLetters(rest, "ABCDEFGHIJKLMNOPQRSTUVWXYZ")};
}

std::string makeUuid() {
    std::random_device random;
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : uuid) {
        if (digit == 'x') digit = "0123456789abcdef"[random() % 16];
        if (digit == 'y') digit = "89ab"[random() % 4];
    }
    return uuid;
}

namespace {

/// Writes the run's id, and tells the save store how that went: the id is the player's way back to their account, so
/// one that cannot be kept is told and tried again as a save is.
bool keepDeviceId(const std::string& id) {
    vell_util::WriteFailure failure;
    const bool written = vell_util::writeTempAndReplace(kDeviceIdFile, toBytes(id), failure);
    noteKeptFileWrite(engine::getWritablePath() + kDeviceIdFile, written, failure.message(),
                      [id] { return keepDeviceId(id); });
    return written;
}

/// The save store writes the run's id again should another file take its name during the run (one emptied, a link to
/// another id), or none, whoever does it: the id that the run signed in with holds the run's progress.
void rememberDeviceId(const std::string& id) {
    rememberKeptFile(engine::getWritablePath() + kDeviceIdFile, [id] { return keepDeviceId(id); });
}

/// Whether the text is a whole id, such as `makeUuid` makes, and not the start of one that a write left.
bool isWholeId(std::string_view text) {
    constexpr std::size_t kIdLength = 36;
    const auto isDigit = [&](std::size_t at) { return std::isxdigit(static_cast<unsigned char>(text[at])) != 0; };
    if (text.size() != kIdLength) return false;
    for (std::size_t at = 0; at < kIdLength; ++at) {
        const bool isDash = at == 8 || at == 13 || at == 18 || at == 23;
        if (isDash ? text[at] != '-' : !isDigit(at)) return false;
    }
    return true;
}

/// The id that an interrupted write left in the temporary copy, if any. A folder there is in the way of the write,
/// and holds no id; but a file that cannot be read may, and a new id in its place would make a stranger of the player.
std::string leftInTemporaryCopy() {
    Bytes id;
    const vell_util::ReadResult read = vell_util::readFromWritablePath(kDeviceIdTemporaryCopy, id);
    if (read.isUnreadable() && !fs::is_directory(fs::symlink_status(read.unreadablePath))) {
        throw std::runtime_error("cannot read the device id " + read.unreadablePath + ": " + read.error.message());
    }
    return read && isWholeId(asText(id)) ? std::string(asText(id)) : std::string();
}

std::string readOrMakeDeviceId() {
    Bytes id;
    const vell_util::ReadResult read = vell_util::readFromWritablePath(kDeviceIdFile, id);
    // The id signs the player in: a new one in place of one that cannot be read now would make a stranger of them.
    if (read.isUnreadable()) {
        throw std::runtime_error("cannot read the device id " + read.unreadablePath + ": " + read.error.message());
    }
    if (read && !id.empty()) return std::string(asText(id));
    // A write whose rename failed leaves the id in its temporary copy alone, and a player may have signed in with it
    // since; so it is given its name. Anything else there, a folder in the way, is no id.
    if (const std::string left = leftInTemporaryCopy(); !left.empty()) {
        keepDeviceId(left);
        return left;
    }
    // The run goes on with the new id even when it cannot be kept, but the next one would sign in as somebody else.
    std::string made = makeUuid();
    keepDeviceId(made);
    return made;
}

/// The id of this run, so that all its requests sign in as one player, also when a new id could not be kept.
struct DeviceId : Singleton<DeviceId> {
    std::string id;
};

}  // namespace

std::string deviceId() {
    std::string& id = DeviceId::getInstance()->id;
    if (id.empty()) {
        id = readOrMakeDeviceId();
        rememberDeviceId(id);
    }
    return id;
}

}  // namespace desktop

/*
 * Reads whole entries out of a zip archive through minizip. The handle carries one current entry,
 * so each read locates, opens, drains and closes its entry before it returns.
 */
#include "engine/zip_file.h"

#include <minizip/unzip.h>

#include <array>

#include "engine/files.h"

namespace engine {
namespace {

constexpr int kCaseSensitive = 1;
constexpr unsigned kChunkBytes = 16 * 1024;

}  // namespace

ZipFile::ZipFile(const std::string& name) : archive_(unzOpen64(fullPathForFilename(name).c_str()), unzClose) {}

bool ZipFile::fileExists(const std::string& entry) {
    return isOpen() && unzLocateFile(archive_.get(), entry.c_str(), kCaseSensitive) == UNZ_OK;
}

std::optional<Bytes> ZipFile::getFileData(const std::string& entry) {
    // Looking an entry up also makes it the archive's current one.
    if (!fileExists(entry) || unzOpenCurrentFile(archive_.get()) != UNZ_OK) {
        return std::nullopt;
    }
    Bytes bytes;
    std::array<char, kChunkBytes> chunk{};
    int count = 0;
    while ((count = unzReadCurrentFile(archive_.get(), chunk.data(), kChunkBytes)) > 0) {
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
    }
    // Closing comes before the check of count, so that a failed read closes the entry too. After a
    // full read, minizip reports a wrong checksum here.
    const bool checksumHolds = unzCloseCurrentFile(archive_.get()) == UNZ_OK;
    if (count < 0 || !checksumHolds) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine

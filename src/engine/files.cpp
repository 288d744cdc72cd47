#include "engine/files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string assetsPath;
std::string writablePath;

std::string asDirectoryPath(const std::string& directory) {
    std::error_code ignored;
    return (fs::absolute(directory, ignored) / "").string();
}

}  // namespace

void setAssetsPath(const std::string& directory) {
    assetsPath = asDirectoryPath(directory);
}

const std::string& getAssetsPath() {
    return assetsPath;
}

bool setWritablePath(const std::string& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    if (!fs::is_directory(directory, error) || access(directory.c_str(), R_OK | W_OK | X_OK) != 0) {
        return false;
    }
    writablePath = asDirectoryPath(directory);
    return true;
}

const std::string& getWritablePath() {
    return writablePath;
}

void resetPaths() {
    assetsPath.clear();
    writablePath.clear();
}

std::string fullPathForFilename(const std::string& name) {
    if (name.starts_with('/')) {
        return name;
    }
    return assetsPath.empty() ? std::string() : assetsPath + name;
}

bool isAssetAddress(const std::string& address) {
    return !address.empty() && !address.starts_with('/') && address.find(':') == address.npos;
}

bool isFileExist(const std::string& name) {
    std::error_code ignored;
    return fs::is_regular_file(fullPathForFilename(name), ignored);
}

std::optional<Bytes> readFile(const std::string& name) {
    const std::string path = fullPathForFilename(name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    Bytes bytes(size);
    if (size > 0 && std::fread(bytes.data(), 1, size, file.get()) != size) {
        return std::nullopt;
    }
    return bytes;
}

bool writeFile(const std::string& path, const Bytes& bytes) {
    File file(path.starts_with('/') ? std::fopen(path.c_str(), "wb") : nullptr);
    if (!file) {
        return false;
    }
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // A full disk often shows only when closing flushes the last block.
    const bool closed = std::fclose(file.release()) == 0;
    return written && closed;
}

}  // namespace engine

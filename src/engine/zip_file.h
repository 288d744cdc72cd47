#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/bytes.h"

namespace engine {

/// A zip archive open for reading. One that could not be opened holds no entries.
class ZipFile {
public:
    /// The name is resolved by fullPathForFilename.
    explicit ZipFile(const std::string& name);

    bool isOpen() const { return archive_ != nullptr; }
    bool fileExists(const std::string& entry);
    /// Nothing when the entry is missing or damaged.
    std::optional<Bytes> getFileData(const std::string& entry);

private:
    std::unique_ptr<void, int (*)(void*)> archive_;
};

}  // namespace engine

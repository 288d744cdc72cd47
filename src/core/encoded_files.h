#pragma once

#include <optional>
#include <string>

#include "engine/bytes.h"

// A resource may ship as a compressed and enciphered copy in a folder of its own ("c_jdx/_dog.jdx") beside, or in
// place of, the plain file ("json/_dog.json"). Each read is true only when it gave at least one byte.
namespace vell_util {

/// The enciphered copy, or the plain file when that is missing or damaged.
bool readEncodedFileOrDefaultFile(const std::string& name, const std::string& encodedFolder,
                                  const std::string& defaultFolder, Bytes& out);
bool readEncodedFile(const std::string& name, const std::string& encodedFolder, Bytes& out);
bool readDefaultFile(const std::string& name, const std::string& defaultFolder, Bytes& out);

/// Where the enciphered copy of a resource lies; nothing for a type that is never enciphered.
std::optional<std::string> getEncodedPath(const std::string& name, const std::string& encodedFolder);

}  // namespace vell_util

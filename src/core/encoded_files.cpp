/*
 * Finds a resource's bytes in two attempts. The extension picks a suffix from the table, and the
 * copy under that suffix is read, deciphered with the resource key and then unpacked. When any of
 * these steps yields nothing, the plain file is read instead. Both attempts go through
 * readWithLanguage, so each searches the packs, the assets and the writable directory.
 */
#include "core/encoded_files.h"

#include <algorithm>

#include "core/codecs.h"
#include "core/files.h"
#include "core/settings.h"

namespace vell_util {
namespace {

struct EncodedType {
    std::string_view plainExtension;
    const char* encodedSuffix;
};

constexpr EncodedType kEncodedTypes[] = {
    {"atlas", ".adx"}, {"json", ".jdx"},  {"png", ".pdx"}, {"lua", ".ldx"},
    {"xml", ".xdx"},   {"plist", ".plx"}, {"vsh", ".vdx"}, {"fsh", ".fdx"},
};

}  // namespace

bool readEncodedFileOrDefaultFile(const std::string& name, const std::string& encodedFolder,
                                  const std::string& defaultFolder, Bytes& out) {
    // An empty name would leave only the folder as the path.
    return !name.empty() && (readEncodedFile(name, encodedFolder, out) || readDefaultFile(name, defaultFolder, out));
}

std::optional<std::string> getEncodedPath(const std::string& name, const std::string& encodedFolder) {
    // The match is exact, so "PNG" finds no type. A bare "json" has no dot, counts as its own
    // extension and gives "json.jdx".
    const auto* type = std::ranges::find(kEncodedTypes, getExtensionName(name), &EncodedType::plainExtension);
    if (type == std::end(kEncodedTypes)) {
        return std::nullopt;
    }
    return encodedFolder + "/" + getBaseName(name) + type->encodedSuffix;
}

bool readEncodedFile(const std::string& name, const std::string& encodedFolder, Bytes& out) {
    const auto path = getEncodedPath(name, encodedFolder);
    Bytes cipher;
    if (!path || !readWithLanguage(*path, cipher)) {
        return false;
    }
    Bytes packed;
    xxtea_decrypt(settings().resourceKey, cipher, packed);
    if (packed.empty()) {
        return false;
    }
    uncompressZip(packed, out);
    return !out.empty();
}

bool readDefaultFile(const std::string& name, const std::string& defaultFolder, Bytes& out) {
    // An existing empty file also reads as true, so the size is tested as well.
    return readWithLanguage(defaultFolder + "/" + name, out) && !out.empty();
}

}  // namespace vell_util

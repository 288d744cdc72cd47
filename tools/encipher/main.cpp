// Makes the assets folder for shipping: tables, pictures, skeletons and shaders enciphered, the rest as it is.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <map>

#include "core/codecs.h"
#include "core/encoded_files.h"
#include "core/settings.h"
#include "engine/files.h"

namespace {

namespace fs = std::filesystem;

/// Where a file goes when it is enciphered; nothing for one that stays plain. Both are relative to the assets.
std::optional<std::string> encodedPathOf(const fs::path& file) {
    static const std::map<std::string, std::string> kEncodedFolders{
        {"json", "c_jdx"}, {"image", "c_idx"}, {"spine", "c_sdx"}, {"shader", "c_shx"}};

    const auto folder = kEncodedFolders.find(*file.begin());
    if (folder == kEncodedFolders.end()) return std::nullopt;
    return vell_util::getEncodedPath(file.lexically_relative(folder->first), folder->second);
}

Bytes encipher(const Bytes& plain) {
    Bytes packed;
    Bytes cipher;
    vell_util::compressMemory(plain, packed);
    xxtea_encrypt(settings().resourceKey, packed, cipher);
    return cipher;
}

void ship(const fs::path& source, const fs::path& file, const fs::path& output) {
    const auto content = engine::readFile(source / file);
    if (!content) throw std::runtime_error("cannot read " + file.string());

    const auto encodedPath = encodedPathOf(file);
    const fs::path target = output / encodedPath.value_or(file);
    fs::create_directories(target.parent_path());
    if (!engine::writeFile(target, encodedPath ? encipher(*content) : *content)) {
        throw std::runtime_error("cannot write " + target.string());
    }
}

void shipAll(const fs::path& source, const fs::path& output) {
    // Listed first, so that an output inside the source is not shipped into itself.
    const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(source), {});
    for (const auto& entry : entries) {
        if (entry.is_regular_file()) ship(source, entry.path().lexically_relative(source), output);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    std::string source;
    std::string output;
    std::string settingsFile;

    CLI::App app("Writes a copy of the built assets in which enciphered files replace the plain ones.");
    app.add_option("ASSETS", source, "The built assets")->required()->check(CLI::ExistingDirectory);
    app.add_option("OUTPUT", output, "The folder to write")->required();
    app.add_option("--settings", settingsFile, "A settings file with another resourceKey");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }

    if (!settingsFile.empty()) setSettings(loadSettings(settingsFile));
    shipAll(fs::canonical(source), fs::absolute(output));
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tessel-encipher: " << error.what() << '\n';
    return 2;
}

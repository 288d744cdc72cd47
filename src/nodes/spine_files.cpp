/*
 * Loads atlases and skeletons through one template, which finds the bytes, parses them and reports
 * a failure of either step. The atlas has to be loaded first, since parsing a skeleton takes it as
 * input.
 */
#include "nodes/spine_files.h"

#include <filesystem>

#include "core/encoded_files.h"
#include "engine/missing.h"
#include "nodes/textures.h"

namespace {

constexpr char kEncodedSpineFolder[] = "c_sdx";
constexpr char kSpineFolder[] = "spine";

template <class Parser>
auto load(const std::string& path, Parser parse) {
    Bytes bytes;
    const bool found = vell_util::readEncodedFileOrDefaultFile(path, kEncodedSpineFolder, kSpineFolder, bytes);
    // An absent file and a failed parse both end as null, so the single report below covers the
    // two.
    auto result = found ? parse(asText(bytes)) : nullptr;
    if (!result) engine::reportMissing("skeleton", path);
    return result;
}

}  // namespace

std::shared_ptr<engine::Atlas> loadSpineAtlas(const std::string& path) {
    // Pictures are looked up beside the atlas: for "hero/a.atlas", the page "a.png" is
    // "hero/a.png".
    const auto loadPage = [folder = std::filesystem::path(path).parent_path()](const std::string& picture) {
        return vell_util::addTextureFromSubPath(folder / picture, kEncodedSpineFolder, kSpineFolder);
    };
    return load(path, [&](std::string_view text) { return engine::Atlas::parse(text, loadPage); });
}

std::shared_ptr<const engine::SkeletonData> loadSpineSkeleton(const std::string& path, const engine::Atlas& atlas,
                                                              float scale) {
    return load(path, [&](std::string_view json) { return engine::SkeletonData::parse(path, json, atlas, scale); });
}

#include "engine/skeleton/atlas.h"

#include <optional>
#include <sstream>

#include "engine/log.h"
#include "engine/texture.h"

namespace engine {
namespace {

std::optional<AtlasRegion> readRegion(std::istream& words, const std::shared_ptr<AtlasPage>& page) {
    const Size whole = page->texture->getSize();
    auto [origin, size] = page->texture->getRect();
    const bool isWholePage = (words >> std::ws).eof();
    if (!isWholePage && !(words >> origin.x >> origin.y >> size.width >> size.height)) return std::nullopt;
    return AtlasRegion{
        .page = page,
        .size = size,
        .textureArea = {{origin.x / whole.width, origin.y / whole.height},
                        {size.width / whole.width, size.height / whole.height}},
    };
}

}  // namespace

std::shared_ptr<Atlas> Atlas::parse(std::string_view text, const PictureLoader& loadPicture) {
    auto atlas = std::make_shared<Atlas>();
    std::shared_ptr<AtlasPage> page;
    const auto readRecord = [&](std::istringstream words) {
        std::string keyword;
        std::string name;
        if (!(words >> keyword >> name)) return keyword.empty();
        if (keyword == "page") {
            page = std::make_shared<AtlasPage>(loadPicture(name));
            return page->texture != nullptr;
        }
        const auto region = keyword == "region" && page ? readRegion(words, page) : std::nullopt;
        if (region) atlas->regions_[name] = *region;
        return region.has_value();
    };

    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (readRecord(std::istringstream(line))) continue;
        log("Unusable atlas line: %s", line.c_str());
        return nullptr;
    }
    return atlas;
}

const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? nullptr : &found->second;
}

}  // namespace engine

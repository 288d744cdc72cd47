/*
 * Keeps named rectangles of textures, filled from property-list sheets. `loadSheet` reads the
 * sheet and its picture and hands both to `addSheet`, which checks every entry before it stores
 * one.
 */
#include "engine/sprite_frame.h"

#include <cstdio>
#include <filesystem>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/missing.h"
#include "engine/property_list.h"

namespace engine {
namespace {

std::optional<Rect> parseRect(const std::string& text) {
    Rect rect;
    // A space in the pattern matches any amount of white space, even none. "{{2,3},{40,50}}" gives
    // four fields, while "{{2,3},{40}}" stops at three and is refused.
    const int fields = std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f", &rect.origin.x, &rect.origin.y,
                                   &rect.size.width, &rect.size.height);
    return fields == 4 ? std::optional(rect) : std::nullopt;
}

}  // namespace

const SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto entry = frames_.find(name);
    return entry == frames_.end() ? nullptr : &entry->second;
}

bool SpriteFrameCache::addSheet(std::string_view propertyList, const TexturePtr& texture) {
    const auto sheet = PropertyList::parse(propertyList);
    if (!texture || !sheet || !(*sheet)["frames"].exists()) return false;
    // Collected apart, so that a bad entry halfway through leaves the cache as it was.
    std::map<std::string, SpriteFrame> added;
    for (const PropertyList& entry : (*sheet)["frames"].entries()) {
        const auto rect = parseRect(entry["frame"].asString());
        if (!rect || !texture->getRect().contains(*rect)) return false;
        added[entry.key()] = {texture, *rect};
    }
    // A frame of the same name from an earlier sheet is replaced.
    for (const auto& [name, frame] : added) frames_[name] = frame;
    return true;
}

bool SpriteFrameCache::loadSheet(const std::string& path) {
    const auto sheet = readFile(path);
    if (!sheet) {
        reportMissing("picture", path);
        return false;
    }
    // The picture lies beside the sheet under the same name: "ui/menu.plist" goes with
    // "ui/menu.png". A null texture makes `addSheet` answer false.
    return addSheet(asText(*sheet), director().textures().load(std::filesystem::path(path).replace_extension("png")));
}

}  // namespace engine

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/texture.h"

namespace engine {

/// One picture of a sprite sheet.
struct SpriteFrame {
    TexturePtr texture;
    Rect rect;  ///< In pixels from the texture's top left.
};

/// The frames of all loaded sheets, by name.
///
/// A sheet is a property list whose "frames" dictionary maps each name to a dictionary with "frame", written
/// "{{x,y},{width,height}}". Frames are neither rotated nor trimmed.
class SpriteFrameCache {
public:
    /// Null when no sheet has the name. The pointer stays good.
    const SpriteFrame* find(const std::string& name) const;
    /// False, with nothing added, when the sheet is damaged or the texture null.
    bool addSheet(std::string_view propertyList, const TexturePtr& texture);
    /// Reads a sheet file and the PNG of the same name beside it.
    bool loadSheet(const std::string& path);

private:
    std::map<std::string, SpriteFrame> frames_;
};

}  // namespace engine

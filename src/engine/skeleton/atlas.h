#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

class Texture;

/// One picture of an atlas. Giving it another texture redresses every region that lies on it.
struct AtlasPage {
    std::shared_ptr<Texture> texture;
};

struct AtlasRegion {
    std::shared_ptr<AtlasPage> page;  ///< shared with the attachments, so they outlive the atlas safely
    Size size;                        ///< in pixels
    Rect textureArea;                 ///< in texture coordinates, y down
};

/// The named regions that a skeleton is drawn from.
///
/// The text has one record a line: "page PICTURE", then "region NAME X Y WIDTH HEIGHT" for each region on that page,
/// in pixels from the top left. A bare "region NAME" is the whole page.
class Atlas {
public:
    using PictureLoader = std::function<std::shared_ptr<Texture>(const std::string& name)>;

    /// Null, with the reason logged, when the text is damaged or a picture cannot be had.
    static std::shared_ptr<Atlas> parse(std::string_view text, const PictureLoader& loadPicture);

    /// Null when there is none of that name.
    const AtlasRegion* findRegion(const std::string& name) const;

private:
    std::map<std::string, AtlasRegion> regions_;
};

}  // namespace engine

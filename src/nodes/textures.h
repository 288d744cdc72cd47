#pragma once

#include <string>

#include "engine/texture.h"

class DynamicSpriteAdvance;
class SpriteAdvance;

// From resource names to textures and sprites. Main thread only.
namespace vell_util {

inline constexpr char kEncodedImageFolder[] = "c_idx";
inline constexpr char kImageFolder[] = "image";

/// The texture of a picture, cached under its name. One that is absent or damaged is reported as missing and gives
/// "dummy.png", or a clear pixel when that is missing too. A new texture is made in the given format, and in the
/// automatic one when memory runs out; null only when it runs out on that retry too.
engine::TexturePtr addTextureFromSubPath(const std::string& name,
                                         const std::string& encodedFolder = kEncodedImageFolder,
                                         const std::string& defaultFolder = kImageFolder, bool isRetry = false,
                                         engine::PixelFormat format = engine::PixelFormat::Automatic);

/// Registers the frames of a sprite sheet.
void addSpriteFrameFromSubPath(const std::string& sheetName, const std::string& textureName,
                               const std::string& encodedFolder = kEncodedImageFolder,
                               const std::string& defaultFolder = kImageFolder);
/// The same by a plain asset path, with no enciphered copy or language variant.
void addSpriteFrame(const std::string& sheetPath);

/// A centred sprite of the sheet frame of that name, or else of the picture.
SpriteAdvance* createSpriteFromSubPath(const std::string& name);
DynamicSpriteAdvance* createDynamicSpriteFromSubPath(const std::string& name);

std::string getTexturePath(const std::string& name);
std::string getSpinePath(const std::string& name);
std::string getAtlasPath(const std::string& name);

}  // namespace vell_util

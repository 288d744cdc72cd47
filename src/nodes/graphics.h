#pragma once

#include <string>

#include "engine/layer.h"
#include "engine/sprite_frame.h"
#include "nodes/anchor.h"

namespace vell_graphics {

/// Named after what a sprite makes of each; `getBlendOptionFunc` turns blending off for `Tint` and `Darken`.
enum class BlendOption { None, Lighten, Multiply, Tint, ColorAdd, DestinationWeighted, Darken, Alpha, Additive };

engine::Blend getBlendOptionFunc(BlendOption option);

/// The position is the layer's lower-left corner, and the anchor only its pivot; compare `LayerColorAdvance`.
engine::ColorLayer* createColorLayer(engine::Vec2 position, engine::Size size, Anchor anchor, engine::Color4B color);

/// Null unless a loaded sheet has the name.
const engine::SpriteFrame* getSpriteFrameFromPath(const std::string& name);
/// A picture of the image folder, such as "icon/bone.png"; see `vell_util::addTextureFromSubPath`.
engine::TexturePtr getTextureFromPath(const std::string& name);
void removeUnusedTexture();

// The engine letter-boxes the window by itself, so all three sizes are the design size.
engine::Size getWindowSize();
engine::Size getVisibleSize();
engine::Size getFrameSize();
engine::Vec2 getOrigin();

/// The width in points of the band that is left on each side when the visible area is fitted into the frame.
engine::Vec2 getScreenDifference(engine::Size frame = getFrameSize());
/// How much wider and how much taller the frame is than the visible area's proportions; one of the two is 1.
engine::Vec2 getScreenScale(engine::Size frame = getFrameSize());
/// The point at an offset from an edge, a corner or the centre of the visible area, or with `margin` of the frame.
engine::Vec2 getScreenAnchorPosition(engine::Vec2 offset, Anchor anchor, bool margin,
                                     engine::Size frame = getFrameSize());

/// Adds a bar above and one below the visible area, `offset` away from it, to a parent that sits at its centre.
void createScreenLetterBox(engine::Node* parent, const std::string& texturePath, float offset);
/// Plays a film over the parent, and hides the parent when it is over.
void playMovie(engine::Node* parent, const std::string& fileName, bool fullScreen);

}  // namespace vell_graphics

#pragma once

#include <cstdint>
#include <string>

#include "engine/sprite.h"
#include "nodes/graphics.h"

/// How a new sprite is set up.
struct SpriteOptions {
    engine::Vec2 position;
    Anchor anchor = Anchor::Center;
    int opacity = 255;  ///< only its low byte counts
    float scaleX = 1;
    float scaleY = 1;
    bool flipX = false;
    bool flipY = false;
    int rotation = 0;
    vell_graphics::BlendOption blend = vell_graphics::BlendOption::None;
    engine::Color4B color = engine::withAlpha(engine::kWhite);  ///< used by `BlendOption::Tint` only
};

/// The game's picture node.
class SpriteAdvance : public engine::Sprite {
public:
    /// A sprite without a picture.
    static SpriteAdvance* create();
    /// Each is null without a picture. The path is a file's own, with no image folder put before it.
    static SpriteAdvance* create(const engine::TexturePtr& texture, const SpriteOptions& options = {});
    static SpriteAdvance* create(const engine::SpriteFrame* frame, const SpriteOptions& options = {});
    static SpriteAdvance* create(const std::string& imagePath, const SpriteOptions& options = {});

    bool init() override;
    bool init(const engine::TexturePtr& texture, const SpriteOptions& options);
    virtual bool init(const engine::SpriteFrame* frame, const SpriteOptions& options);
    void initDefaultValues(const SpriteOptions& options);

    /// The node whose position this sprite takes every frame, for as long as it lives.
    Node* getFollower() const { return follower_.get(); }
    void setFollower(Node* follower);

    /// Also sets the opacity of each child, on top of what cascades to it.
    void setOpacity(uint8_t opacity) override;

    using Node::setShader;
    /// A shader of its own, from two asset files.
    void setShader(const std::string& vertexFile, const std::string& fragmentFile);

    /// Adds the number as a row of the frames FONT0.png to FONT9.png, between two optional pictures, and answers the
    /// row's width. `load` first registers the sheet "number/FONT.plist".
    int setImageNumber(const std::string& font, int64_t number, engine::Vec2 position, int spacing, Anchor anchor,
                       const std::string& prefix, const std::string& suffix, engine::Color3B color, bool load);

    void update(float dt) override;

private:
    void applyBlendOption(vell_graphics::BlendOption option, engine::Color3B tint);

    engine::Weak<Node> follower_;
};

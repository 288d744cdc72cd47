#pragma once

#include <map>
#include <optional>

#include "engine/render/gl_objects.h"
#include "engine/render/screen.h"

namespace engine {

/// Turns collected frames into OpenGL ES 2 calls. It keeps the card's copies of textures and shaders for as long as
/// their originals live, so that neither has to know of a context.
class Rasterizer {
public:
    Rasterizer();

    void drawToWindow(const Renderer& frame, const Viewport& viewport);
    void drawOffScreen(const Renderer& frame);
    Image readOffScreen() const { return canvas_->read(); }

private:
    template <class Original, class Copy>
    using Copies = std::map<std::weak_ptr<const Original>, Copy, std::owner_less<>>;

    void draw(const Renderer& frame, const Viewport& viewport);
    const Shader& standardShaderFor(const Renderer::Batch& batch) const;
    void applyMaterial(const Renderer::Batch& batch);
    bool useShader(const Shader& shader);

    Copies<Texture, GlTexture> textures_;
    Copies<Shader, GlProgram> programs_;
    ShaderPtr texturedShader_;
    ShaderPtr tintedShader_;
    ShaderPtr plainShader_;
    TexturePtr white_;
    std::optional<GlCanvas> canvas_;
};

}  // namespace engine

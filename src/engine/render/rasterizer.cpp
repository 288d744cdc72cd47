/*
 * Replays a collected frame as OpenGL calls, into the window or into a canvas made at the first
 * off-screen draw. After clearing, draw takes the batches in order, and for each sets the program,
 * texture, blending, clip and vertex pointers before drawing its triangles. Programs and textures
 * are built on first use and cached by weak pointers to their originals; entries whose original
 * has died are dropped at the start of the next frame.
 */
#include "engine/render/rasterizer.h"

#include <array>

namespace engine {
namespace {

constexpr char kVertexShader[] = R"(
    uniform mat4 u_projection;
    attribute vec2 a_position;
    attribute vec2 a_texCoord;
    attribute vec4 a_color;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    void main() {
        gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
        v_texCoord = a_texCoord;
        v_color = a_color;
    })";

// Medium precision cannot address every pixel of a large texture.
constexpr char kPrecision[] = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
)";

// A software rasteriser spends time on every multiplication, so each batch gets the simplest shader that will do.
constexpr char kTexturedShader[] = R"(
    uniform sampler2D u_texture;
    varying vec2 v_texCoord;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })";

constexpr char kTintedShader[] = R"(
    uniform sampler2D u_texture;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })";

constexpr char kPlainShader[] = R"(
    varying vec4 v_color;
    void main() { gl_FragColor = v_color; })";

ShaderPtr standardShader(const char* fragmentSource) {
    return std::make_shared<Shader>(kVertexShader, std::string(kPrecision) + fragmentSource);
}

// The enumerator's value is the index, so the table must keep the order of BlendFactor.
GLenum toGl(BlendFactor factor) {
    constexpr std::array<GLenum, 9> kFactors{GL_ZERO,      GL_ONE,
                                             GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                             GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                             GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
                                             GL_DST_ALPHA};
    return kFactors[static_cast<size_t>(factor)];
}

void applyBlend(Blend blend) {
    if (blend == kNoBlend) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Vertex colours already carry their alpha, so a source factor of alpha becomes one. Otherwise
    // half-clear white, stored as 128, would be halved again to 64.
    glBlendFunc(blend.source == BlendFactor::SrcAlpha ? GL_ONE : toGl(blend.source), toGl(blend.destination));
}

void applyClip(const Rect& clip, const Viewport& viewport) {
    const auto column = [&](float x) { return static_cast<int>(std::lround(x * viewport.width / kViewSize.width)); };
    const auto row = [&](float y) { return static_cast<int>(std::lround(y * viewport.height / kViewSize.height)); };
    glScissor(viewport.x + column(clip.minX()), viewport.y + row(clip.minY()),
              column(clip.maxX()) - column(clip.minX()), row(clip.maxY()) - row(clip.minY()));
}

// These point into the frame's own memory, since no vertex buffer is bound; the frame must stay
// unchanged until the draw call. Colour bytes are normalised from 0..255 to 0..1.
void applyVertices(const Vertex& first) {
    glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(GlProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
}

}  // namespace

Rasterizer::Rasterizer()
    : texturedShader_(standardShader(kTexturedShader)),
      tintedShader_(standardShader(kTintedShader)),
      plainShader_(standardShader(kPlainShader)),
      white_(std::make_shared<Texture>(Image::filled(1, 1, withAlpha(kWhite)))) {
    for (const auto attribute : {GlProgram::kPosition, GlProgram::kTexCoord, GlProgram::kColor}) {
        glEnableVertexAttribArray(attribute);
    }
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

void Rasterizer::drawToWindow(const Renderer& frame, const Viewport& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    draw(frame, viewport);
}

void Rasterizer::drawOffScreen(const Renderer& frame) {
    const Viewport whole{0, 0, static_cast<int>(kViewSize.width), static_cast<int>(kViewSize.height)};
    // Kept for later frames. readOffScreen dereferences it, so a draw off screen has to come
    // first.
    if (!canvas_) canvas_.emplace(whole.width, whole.height);
    canvas_->bind();
    draw(frame, whole);
    glFinish();
}

void Rasterizer::draw(const Renderer& frame, const Viewport& viewport) {
    const auto isOrphan = [](const auto& copy) { return copy.first.expired(); };
    std::erase_if(textures_, isOrphan);
    std::erase_if(programs_, isOrphan);

    // Clearing obeys the scissor, so the last clip of the previous frame would otherwise leave old
    // pixels outside it.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    for (const Renderer::Batch& batch : frame.batches()) {
        applyMaterial(batch);
        applyClip(batch.clip, viewport);
        applyVertices(frame.vertices()[batch.firstVertex]);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                       &frame.indices()[batch.firstIndex]);
    }
}

const Shader& Rasterizer::standardShaderFor(const Renderer::Batch& batch) const {
    if (!batch.material.texture) return *plainShader_;
    return batch.tinted ? *tintedShader_ : *texturedShader_;
}

void Rasterizer::applyMaterial(const Renderer::Batch& batch) {
    const Material& material = batch.material;
    if (!material.shader || !useShader(*material.shader)) useShader(standardShaderFor(batch));
    // The white pixel also gives a custom shader something to sample when the material has no
    // texture.
    const Texture& texture = material.texture ? *material.texture : *white_;
    textures_[texture.weak_from_this()].bind(texture);
    applyBlend(material.blend);
}

bool Rasterizer::useShader(const Shader& shader) {
    // A program that failed to build is cached as well, so it is neither compiled nor logged again
    // in each frame.
    const GlProgram& program = programs_.try_emplace(shader.weak_from_this(), shader).first->second;
    if (program.isUsable()) program.use(shader);
    return program.isUsable();
}

}  // namespace engine

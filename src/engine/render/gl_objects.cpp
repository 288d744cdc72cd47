/*
 * Owns OpenGL objects for textures, an off-screen target and shader programs, creating them in
 * constructors and deleting them in destructors. Much of it works on whatever is bound:
 * createTexture leaves its texture bound for the upload that follows, and a canvas stays the draw
 * target after its constructor or a read. A program fixes its attribute slots and projection once,
 * and takes its other uniforms at each use.
 */
#include "engine/render/gl_objects.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

// OpenGL ES 2 samples a texture whose sides are not powers of two only with clamped edges and no
// mipmaps, so the defaults for the minifying filter and the wrapping would give black.
GLuint createTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

void upload(int width, int height, const Color4B* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

/// Each channel to the nearest of 16 shades, red in the high bits.
std::vector<std::uint16_t> packRgba4444(const Image& image) {
    constexpr int kShades = 15;
    constexpr int kFull = 255;
    // Adding half of 255 rounds to the nearest: 128 gives (1920 + 127) / 255 = 8, and 255 gives
    // 15.
    const auto shade = [](std::uint8_t channel) { return (channel * kShades + kFull / 2) / kFull; };
    std::vector<std::uint16_t> packed;
    packed.reserve(image.pixels.size());
    for (const Color4B& pixel : image.pixels) {
        packed.push_back(static_cast<std::uint16_t>(shade(pixel.r) << 12 | shade(pixel.g) << 8 | shade(pixel.b) << 4 |
                                                    shade(pixel.a)));
    }
    return packed;
}

void upload(const Texture& texture) {
    const Image& image = texture.pixels();
    if (texture.getPixelFormat() != PixelFormat::Rgba4444) {
        upload(image.width, image.height, image.pixels.data());
        return;
    }
    // Rows of two-byte pixels need not start on four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4,
                 packRgba4444(image).data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void logProblems(GLuint name, decltype(glGetShaderInfoLog) getInfoLog) {
    std::array<char, 1024> text{};
    getInfoLog(name, text.size(), nullptr, text.data());
    log("A shader cannot be built: %s", text.data());
}

}  // namespace

GlTexture::GlTexture() : name_(createTexture()) {}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &name_);
}

void GlTexture::bind(const Texture& texture) {
    // Binding comes before the test because the caller needs the texture bound either way, and the
    // upload goes to the bound one.
    glBindTexture(GL_TEXTURE_2D, name_);
    if (revision_ == texture.revision()) return;
    revision_ = texture.revision();
    upload(texture);
}

GlCanvas::GlCanvas(int width, int height) : width_(width), height_(height), texture_(createTexture()) {
    // Null pixels reserve the storage without filling it; the upload lands in the texture that
    // createTexture has just bound.
    upload(width, height, nullptr);
    glGenFramebuffers(1, &framebuffer_);
    bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
}

GlCanvas::~GlCanvas() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void GlCanvas::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

Image GlCanvas::read() const {
    Image image = Image::filled(width_, height_, {});
    bind();
    // OpenGL counts rows from the bottom, so with a height of 4 the image's row 0 comes from row
    // 3.
    for (int row = 0; row < height_; ++row) {
        glReadPixels(0, height_ - 1 - row, width_, 1, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, row));
    }
    for (Color4B& pixel : image.pixels) pixel.a = 255;
    return image;
}

GlProgram::GlProgram(const Shader& shader) : name_(glCreateProgram()) {
    attach(GL_VERTEX_SHADER, shader.vertexSource());
    attach(GL_FRAGMENT_SHADER, shader.fragmentSource());
    // Locations take effect at linking, so they are bound before it. With the same three slots in
    // every program, vertex pointers need no change when the program does.
    glBindAttribLocation(name_, kPosition, "a_position");
    glBindAttribLocation(name_, kTexCoord, "a_texCoord");
    glBindAttribLocation(name_, kColor, "a_color");
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    linked_ = linked == GL_TRUE;
    if (linked_) {
        setProjection();
    } else {
        logProblems(name_, glGetProgramInfoLog);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(name_);
}

void GlProgram::attach(GLenum stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A failed stage is only logged here; linking then fails too, which leaves the program
    // unusable.
    if (compiled != GL_TRUE) logProblems(shader, glGetShaderInfoLog);
    glAttachShader(name_, shader);
    glDeleteShader(shader);  // It stays for as long as it is attached.
}

void GlProgram::setProjection() const {
    const glm::mat4 projection = glm::ortho(0.f, kViewSize.width, 0.f, kViewSize.height);
    // Uniforms are set on the current program and stay with it, so once after linking is enough.
    glUseProgram(name_);
    glUniformMatrix4fv(glGetUniformLocation(name_, "u_projection"), 1, GL_FALSE, glm::value_ptr(projection));
}

void GlProgram::use(const Shader& shader) const {
    glUseProgram(name_);
    for (const auto& [name, value] : shader.uniforms()) {
        // A name that the program does not use gives -1, which OpenGL silently ignores.
        const GLint location = glGetUniformLocation(name_, name.c_str());
        if (const auto* number = std::get_if<float>(&value)) {
            glUniform1f(location, *number);
        } else {
            glUniform4fv(location, 1, std::get<Shader::Vec4>(value).data());
        }
    }
}

}  // namespace engine

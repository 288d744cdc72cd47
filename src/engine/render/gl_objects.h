#pragma once

#include <GLES2/gl2.h>

#include <string>

#include "engine/shader.h"
#include "engine/texture.h"

// Each of these needs the context to be current for its whole life.

namespace engine {

/// The graphics card's copy of a texture.
class GlTexture {
public:
    GlTexture();
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    /// Uploads the pixels first, if they have changed.
    void bind(const Texture& texture);

private:
    GLuint name_ = 0;
    int revision_ = -1;
};

/// A picture to draw into instead of the window.
class GlCanvas {
public:
    GlCanvas(int width, int height);
    ~GlCanvas();
    GlCanvas(const GlCanvas&) = delete;
    GlCanvas& operator=(const GlCanvas&) = delete;

    void bind() const;
    /// Opaque, with the top row first.
    Image read() const;

private:
    int width_;
    int height_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
};

/// A compiled and linked shader.
class GlProgram {
public:
    enum Attribute : GLuint { kPosition, kTexCoord, kColor };

    /// Logs why, if it fails.
    explicit GlProgram(const Shader& shader);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool isUsable() const { return linked_; }
    /// Makes it current, with the shader's present uniforms.
    void use(const Shader& shader) const;

private:
    void attach(GLenum stage, const std::string& source) const;
    void setProjection() const;

    GLuint name_;
    bool linked_ = false;
};

}  // namespace engine

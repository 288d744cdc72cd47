#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace engine {

/// A GLSL ES 1.00 program with the values of its uniforms. It is compiled when first drawn with; if that fails the
/// reason is logged and the standard shader stands in. Always held by a `ShaderPtr`.
///
/// The vertex shader is given `attribute vec2 a_position` (world points), `attribute vec2 a_texCoord`,
/// `attribute vec4 a_color` and `uniform mat4 u_projection`; the fragment shader `uniform sampler2D u_texture`.
/// `a_color`, the texture and `gl_FragColor` are all premultiplied by alpha.
class Shader : public std::enable_shared_from_this<Shader> {
public:
    using Vec4 = std::array<float, 4>;
    using Uniform = std::variant<float, Vec4>;

    Shader(std::string vertexSource, std::string fragmentSource)
        : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

    /// A name that the program lacks is ignored.
    void setUniform(const std::string& name, Uniform value) { uniforms_[name] = value; }

    const std::map<std::string, Uniform>& uniforms() const { return uniforms_; }
    const std::string& vertexSource() const { return vertexSource_; }
    const std::string& fragmentSource() const { return fragmentSource_; }

private:
    std::string vertexSource_;
    std::string fragmentSource_;
    std::map<std::string, Uniform> uniforms_;
};

using ShaderPtr = std::shared_ptr<Shader>;
using ShaderCache = std::map<std::string, ShaderPtr>;

}  // namespace engine

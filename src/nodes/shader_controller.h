#pragma once

#include <deque>
#include <map>
#include <optional>
#include <stack>
#include <string>

#include "core/singleton.h"
#include "engine/shader.h"
#include "nodes/vell_node.h"

/// The timed effects. Each file in resources/shaders tells what it makes of its arguments.
enum class ShaderType {
    GRAY = 1,
    COLOR,
    BLINK_TIME,
    CONTRAST_TIME,
    COLOR_FADE_OUT,
    COLOR_FADE_IN_OUT,
    BLUR_TIME,
    MOSAIC_TIME
};

/// Empty for an unknown type.
std::string getShaderTypeName(ShaderType type);

/// One running effect.
struct ShaderRegister {
    ShaderType type;
    std::shared_ptr<engine::Node> node;
    engine::ShaderPtr state;       ///< for the nodes that are not sprites
    engine::ShaderPtr stateNoMVP;  ///< for sprites
    float elapsed = 0;
    float finishTime = 0;
    float floatValue = 0;
};

/// Makes the game's shaders and runs timed effects on whole subtrees. It is a node only to be updated every frame,
/// and belongs to no scene.
class ShaderController : public Singleton<ShaderController>, public VellNode {
public:
    using ShaderPtr = engine::ShaderPtr;

    ShaderController();

    /// Everyone who asks for a pair gets the same shader, and so shares its uniforms.
    ShaderPtr createShader(const std::string& vertexName, const std::string& fragmentName);

    ShaderPtr createGrayShader() { return createShader(kMvp, "gray"); }
    ShaderPtr createGrayShaderNoMVP() { return createShader(kNoMvp, "gray"); }
    ShaderPtr createBlinkShader() { return createShader(kMvp, "blink"); }
    ShaderPtr createBlinkShaderNoMVP() { return createShader(kNoMvp, "blink"); }
    ShaderPtr createColorShader() { return createShader(kMvp, "color"); }
    ShaderPtr createColorShaderNoMVP() { return createShader(kNoMvp, "color"); }
    ShaderPtr createContrastShader() { return createShader(kMvp, "contrast"); }
    ShaderPtr createContrastShaderNoMVP() { return createShader(kNoMvp, "contrast"); }
    ShaderPtr createBlurShader() { return createShader(kMvp, "blur"); }
    ShaderPtr createBlurShaderNoMVP() { return createShader(kNoMvp, "blur"); }
    ShaderPtr createMosaicShader() { return createShader(kMvp, "mosaic"); }
    ShaderPtr createMosaicShaderNoMVP() { return createShader(kNoMvp, "mosaic"); }
    ShaderPtr createOutlineShader() { return createShader(kMvp, "outline"); }
    ShaderPtr createSpineShader() { return createShader(kMvp, "no_alpha"); }

    /// Runs an effect on the subtree, keeping its root alive, until `finishTime` seconds have passed.
    /// An unknown type does nothing.
    void pushShader(Node* node, ShaderType type, const engine::Shader::Vec4& argument, float floatValue,
                    float finishTime);
    void pushShader(Node* node, ShaderType type, const ShaderPtr& state, const ShaderPtr& stateNoMVP,
                    const engine::Shader::Vec4& argument, float floatValue, float finishTime);
    /// Ends the effects that were started on this node.
    void popShader(Node* node);

    /// Saves the shader of each node of the subtree and gives it one of the two.
    void pushShaderRecursively(Node* node, const ShaderPtr& state, const ShaderPtr& stateNoMVP);
    void popShaderRecursively(Node* node);
    void pushProgramState(Node* node, ShaderPtr state);
    /// Nothing when no shader is saved for the node. A null shader is the standard one.
    std::optional<ShaderPtr> popProgramState(Node* node);

    void update(float dt) override;

private:
    static constexpr char kMvp[] = "mvp";
    static constexpr char kNoMvp[] = "no_mvp";

    void endEffects(const std::function<bool(const ShaderRegister&)>& isOver);

    // Keyed by lifetime, not by address: a child may die during an effect, and a new node take its place in memory.
    std::map<std::weak_ptr<void>, std::stack<ShaderPtr>, std::owner_less<>> savedStates_;
    std::deque<ShaderRegister> effects_;
};

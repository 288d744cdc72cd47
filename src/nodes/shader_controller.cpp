/*
 * Keeps a table of shared shaders and runs timed effects that replace the shaders of a whole
 * subtree and later put them back. Starting an effect sets its uniforms, saves the present shader
 * of each node on that node's own stack, and adds a record to the running effects. The update
 * moves each record's time on, ends the effects that are past their finish time, and forgets the
 * stacks of nodes that have died. Saved shaders come back last in, first out, so nested effects on
 * a node unwind in order when the later one ends first.
 */
#include "nodes/shader_controller.h"

#include <algorithm>
#include <unordered_map>

#include "core/encoded_files.h"
#include "core/enum_class_hash.h"
#include "engine/director.h"
#include "engine/missing.h"
#include "engine/sprite.h"

namespace {

// The name is what `getShaderTypeName` returns; the fragment shader is a file name without its
// ".fsh".
struct EffectKind {
    const char* name;
    const char* fragmentShader;
};

const std::unordered_map<ShaderType, EffectKind, vell_util::EnumClassHash> kEffectKinds{
    {ShaderType::GRAY, {"GRAY", "gray"}},
    {ShaderType::COLOR, {"COLOR", "color"}},
    {ShaderType::BLINK_TIME, {"BLINK_TIME", "blink"}},
    {ShaderType::CONTRAST_TIME, {"CONTRAST_TIME", "contrast"}},
    {ShaderType::COLOR_FADE_OUT, {"COLOR_FADE_OUT", "color_fade_out"}},
    {ShaderType::COLOR_FADE_IN_OUT, {"COLOR_FADE_IN_OUT", "color_fade_in_out"}},
    {ShaderType::BLUR_TIME, {"BLUR_TIME", "blur"}},
    {ShaderType::MOSAIC_TIME, {"MOSAIC_TIME", "mosaic"}},
};

// A failed read is only reported: the caller still gets a string, and no sign of the failure.
std::string readSource(const std::string& file) {
    Bytes bytes;
    if (!vell_util::readEncodedFileOrDefaultFile(file, "c_shx", "shader", bytes)) engine::reportMissing("shader", file);
    return std::string(asText(bytes));
}

// One subtree can hold both sprites and other nodes, so both shaders must carry the same values or
// its parts would drift apart.
void setUniform(const ShaderRegister& effect, const char* name, engine::Shader::Uniform value) {
    effect.state->setUniform(name, value);
    effect.stateNoMVP->setUniform(name, value);
}

// Rises from 0 to 1 over the first `floatValue` seconds, holds 1, and falls again over the last
// `floatValue` seconds. With a `floatValue` of 2 and a `finishTime` of 10, 1 s gives 0.5, 5 s
// gives 1, and 9 s gives 1 / 2 = 0.5. The rise is tested first, so it wins where the two phases
// overlap.
float fadeInOutFactor(const ShaderRegister& effect) {
    const float fadeSeconds = effect.floatValue;
    const float secondsLeft = effect.finishTime - effect.elapsed;
    if (effect.elapsed < fadeSeconds) return effect.elapsed / fadeSeconds;
    if (fadeSeconds <= secondsLeft) return 1;
    // A fade of 0 seconds gets here once the time has run out, and must not be divided by.
    return fadeSeconds > 0 ? secondsLeft / fadeSeconds : 0;
}

// Stays at 1 for the first half of `finishTime`, then falls evenly to 0. With a `finishTime` of 4,
// half is 2, so 3 s gives (4 - 3) / 2 = 0.5. A `finishTime` of 0 gives 0 without a division.
float fadeOutFactor(const ShaderRegister& effect) {
    const float half = effect.finishTime * 0.5f;
    if (effect.elapsed < half) return 1;
    return effect.elapsed < effect.finishTime ? (effect.finishTime - effect.elapsed) / half : 0;
}

// The two fades send their factor as the uniform "floatValue", over the number set at the start.
// The record's own `floatValue` stays as it was, because the next frame needs it again as the
// length of the fade.
void advance(ShaderRegister& effect, float dt) {
    effect.elapsed += dt;
    switch (effect.type) {
        case ShaderType::COLOR_FADE_IN_OUT: return setUniform(effect, "floatValue", fadeInOutFactor(effect));
        case ShaderType::COLOR_FADE_OUT: return setUniform(effect, "floatValue", fadeOutFactor(effect));
        default: return setUniform(effect, "time", effect.elapsed);
    }
}

}  // namespace

std::string getShaderTypeName(ShaderType type) {
    return kEffectKinds.contains(type) ? kEffectKinds.at(type).name : "";
}

ShaderController::ShaderController() {
    VellNode::init();
    // No scene will enter this node, so it does so itself.
    enter();
    scheduleUpdate();
    // Built here, the shaders of all effect kinds are in the table before the first effect asks
    // for them, which spares it the reading of files.
    for (const auto& [type, kind] : kEffectKinds) {
        createShader(kMvp, kind.fragmentShader);
        createShader(kNoMvp, kind.fragmentShader);
    }
    createOutlineShader();
    createSpineShader();
}

engine::ShaderPtr ShaderController::createShader(const std::string& vertexName, const std::string& fragmentName) {
    // The key joins both names, as in "mvp&&gray". A new key starts as a null pointer, and the
    // reference lets the shader made below go straight into the table.
    ShaderPtr& shader = engine::director().shaders()[vertexName + "&&" + fragmentName];
    if (!shader)
        shader = std::make_shared<engine::Shader>(readSource(vertexName + ".vsh"), readSource(fragmentName + ".fsh"));
    return shader;
}

void ShaderController::pushShader(Node* node, ShaderType type, const engine::Shader::Vec4& argument, float floatValue,
                                  float finishTime) {
    if (!kEffectKinds.contains(type)) return;
    const char* fragment = kEffectKinds.at(type).fragmentShader;
    pushShader(node, type, createShader(kMvp, fragment), createShader(kNoMvp, fragment), argument, floatValue,
               finishTime);
}

// The node and both shaders must not be null, since all three are used without a check.
void ShaderController::pushShader(Node* node, ShaderType type, const ShaderPtr& state, const ShaderPtr& stateNoMVP,
                                  const engine::Shader::Vec4& argument, float floatValue, float finishTime) {
    const ShaderRegister effect{type, node->share(), state, stateNoMVP, 0, finishTime, floatValue};
    setUniform(effect, "arg", argument);
    setUniform(effect, "floatValue", floatValue);
    setUniform(effect, "finishTime", finishTime);
    setUniform(effect, "time", 0.0f);
    pushShaderRecursively(node, state, stateNoMVP);
    effects_.push_back(effect);
}

void ShaderController::popShader(Node* node) {
    // Only the root of an effect is compared, so a descendant of that root ends nothing. Several
    // effects started on the same node all end together.
    endEffects([node](const ShaderRegister& effect) { return effect.node.get() == node; });
}

void ShaderController::pushShaderRecursively(Node* node, const ShaderPtr& state, const ShaderPtr& stateNoMVP) {
    // This must come before the new shader is set, or the old one would be lost.
    pushProgramState(node, node->getShader());
    node->setShader(dynamic_cast<engine::Sprite*>(node) ? stateNoMVP : state);
    for (Node* child : node->getChildren()) pushShaderRecursively(child, state, stateNoMVP);
}

void ShaderController::popShaderRecursively(Node* node) {
    if (!node) return;
    // These are the children of now, not those of the push. A child added since then has nothing
    // saved and keeps the shader it has.
    for (Node* child : node->getChildren()) popShaderRecursively(child);
    if (const auto saved = popProgramState(node)) node->setShader(*saved);
}

void ShaderController::pushProgramState(Node* node, ShaderPtr state) {
    savedStates_[node->lifetime()].push(std::move(state));
}

std::optional<engine::ShaderPtr> ShaderController::popProgramState(Node* node) {
    const auto saved = savedStates_.find(node->lifetime());
    if (saved == savedStates_.end()) return std::nullopt;
    // A stack in the map is never empty: it is created together with its first push and erased
    // with its last pop. So there is a top to read.
    ShaderPtr state = saved->second.top();
    saved->second.pop();
    if (saved->second.empty()) savedStates_.erase(saved);
    return state;
}

void ShaderController::update(float dt) {
    for (ShaderRegister& effect : effects_) advance(effect, dt);
    // Reaching `finishTime` exactly is not enough; the effect ends on the first update that goes
    // beyond it.
    endEffects([](const ShaderRegister& effect) { return effect.elapsed > effect.finishTime; });
    // No pop can reach a node that died during an effect, so its stack would otherwise stay and
    // hold on to its shaders.
    std::erase_if(savedStates_, [](const auto& saved) { return saved.first.expired(); });
}

// The shaders go back first, while the records still keep their root nodes alive; erasing the
// records may destroy those nodes. The predicate is asked in both passes and must give the same
// answer each time.
void ShaderController::endEffects(const std::function<bool(const ShaderRegister&)>& isOver) {
    for (const ShaderRegister& effect : effects_) {
        if (isOver(effect)) popShaderRecursively(effect.node.get());
    }
    std::erase_if(effects_, isOver);
}

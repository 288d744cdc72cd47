/*
 * Draws an orange sprite under a root node and reads one pixel to see what each shader does to it.
 * Effects are pushed on the root and reach the sprite below it; they end when their time runs out
 * or when they are popped, and the nodes then get back the shaders they had. Expected colours are
 * compared through looksLike.
 */
#include <gmock/gmock.h>

#include "engine/log.h"
#include "engine/missing.h"
#include "nodes/shader_controller.h"
#include "nodes/sprite_advance.h"
#include "support/engine_fixture.h"

using engine::Color3B;

namespace {

constexpr Color3B kOrange{200, 100, 0};
constexpr engine::Shader::Vec4 kBlueWash{0, 0, 1, 1};

class ShaderTest : public EngineTest {
protected:
    ShaderTest() { root->addChild(sprite); }

    ShaderController& controller = *ShaderController::getInstance();
    VellNode* root = show(VellNode::create());
    SpriteAdvance* sprite = SpriteAdvance::create(plainTexture(40, 40, engine::withAlpha(kOrange)));
};

TEST_F(ShaderTest, EveryProgramCompilesAndAllButGrayStartAsThePlainPicture) {
    // Draws once before the sink is set, so the log gathered below holds only what comes later.
    pixelAt(5, 5);
    std::string log;
    engine::setLogSink([&](std::string_view, std::string_view text) { log += text; });
    EXPECT_EQ(engine::director().shaders().size(), 18u);
    for (const auto& [key, shader] : engine::director().shaders()) {
        sprite->setShader(shader);
        // The grey is close to the weighted brightness of the orange: 0.299 × 200 + 0.587 × 100 =
        // 118.5.
        EXPECT_TRUE(looksLike(pixelAt(5, 5), key.ends_with("gray") ? Color3B{118, 118, 118} : kOrange)) << key;
    }
    // The sink refers to a local variable, so it has to be taken out before the test ends.
    engine::setLogSink({});
    EXPECT_EQ(log, "");
    EXPECT_THAT(engine::missingResources(), testing::IsEmpty());
}

TEST_F(ShaderTest, EffectsRunTheirCourse) {
    struct Moment {
        ShaderType type;
        float floatValue;
        float seconds;
        Color3B expected;
    };
    // Each effect lasts 2 seconds. The fade-out starts in the last second, so at 1.5 half the blue
    // is left. With a ramp of 0.5 seconds, the wash has a strength of 0.1 / 0.5 = 0.2 both 0.1
    // seconds after the start and 0.1 before the end: 200 × 0.8 = 160. The contrast case doubles
    // the distance from mid-grey, so 100 becomes 73 and 200 is capped at 255.
    const Moment moments[] = {
        {ShaderType::COLOR, 0, 1, {0, 0, 255}},
        {ShaderType::COLOR, 0, 2.1f, kOrange},
        {ShaderType::COLOR_FADE_OUT, 0, 0.9f, {0, 0, 255}},
        {ShaderType::COLOR_FADE_OUT, 0, 1.5f, {100, 50, 128}},
        {ShaderType::COLOR_FADE_IN_OUT, 0.5f, 0.1f, {160, 80, 51}},
        {ShaderType::COLOR_FADE_IN_OUT, 0.5f, 1.4f, {0, 0, 255}},
        {ShaderType::COLOR_FADE_IN_OUT, 0.5f, 1.9f, {160, 80, 51}},
        {ShaderType::BLINK_TIME, 2, 0.25f, {0, 0, 255}},
        {ShaderType::CONTRAST_TIME, 1, 1, {255, 73, 0}},
        {ShaderType(9), 0, 1, kOrange},
    };
    for (const auto& [type, floatValue, seconds, expected] : moments) {
        controller.pushShader(root, type, kBlueWash, floatValue, 2);
        wait(seconds);
        EXPECT_TRUE(looksLike(pixelAt(5, 5), expected)) << getShaderTypeName(type) << " at " << seconds;
        controller.popShader(root);
    }
}

TEST_F(ShaderTest, NestedEffectsGiveBackWhatEachNodeHad) {
    sprite->setShader(controller.createOutlineShader());
    root->addChild(VellNode::create(), 0, "short-lived");
    controller.pushShader(root, ShaderType::GRAY, {}, 0, 2);
    controller.pushShader(root, ShaderType::BLUR_TIME, {}, 0, 1);
    // A node that was there when the effects were pushed is gone when they end, and giving back
    // the shaders must cope with that.
    root->removeChildByName("short-lived");

    // After 1.5 seconds the blur is over and the grey beneath it shows again. After 2.5 the grey
    // is over too, and the sprite has the outline it started with, not a bare default.
    wait(1.5f);
    EXPECT_EQ(root->getShader(), controller.createGrayShader());
    EXPECT_EQ(sprite->getShader(), controller.createGrayShaderNoMVP());
    wait(1);
    EXPECT_EQ(root->getShader(), nullptr);
    EXPECT_EQ(sprite->getShader(), controller.createOutlineShader());
}

}  // namespace

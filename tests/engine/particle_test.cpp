/*
 * Particle effects are loaded from property lists that the tests write themselves, then run for a
 * set time and judged by the pixels drawn or the number of live particles. The helper load() turns
 * a map of numbers into such a file, with a small white picture beside it, and shows the resulting
 * system. Tests name just the settings they depend on and leave the others to the loader.
 */
#include <gmock/gmock.h>

#include "engine/files.h"
#include "engine/missing.h"
#include "engine/particle_system.h"
#include "support/engine_fixture.h"

using namespace engine;
using PositionType = ParticleSystem::PositionType;

namespace {

constexpr Color3B kGreen{0, 255, 0};

class ParticleTest : public EngineTest {
protected:
    /// Green squares at (100, 100).
    static ParticleSystem* load(std::map<std::string, float> settings) {
        // insert() keeps keys that are already present, so a test can still choose its own red or
        // blue. With both at zero the white dot is drawn green.
        settings.insert({{"startRed", 0}, {"startBlue", 0}});
        std::string entries = "<key>texture</key><string>dot.png</string>";
        for (const auto& [key, value] : settings)
            entries += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
        writeFile(getWritablePath() + "dot.png", Image::filled(4, 4, withAlpha(kWhite)).encodePng());
        writeFile(getWritablePath() + "dots.plist", toBytes("<plist><dict>" + entries + "</dict></plist>"));
        auto* system = show(ParticleSystem::create(getWritablePath() + "dots.plist"));
        system->setPosition(100, 100);
        return system;
    }
};

TEST_F(ParticleTest, AParticleFliesDiesAndTakesItsSystemAlong) {
    const Weak system = load({{"burst", 1}, {"duration", 0}, {"life", 1.5f}, {"speed", 200}, {"gravityY", 200}});
    system->setAutoRemoveOnFinish(true);
    // The node's own opacity does not fade its particles, so the green pixel below is still
    // expected.
    system->setOpacity(0);
    wait(1);
    // After one second the speed has carried the particle 200 to the right, and gravity has lifted
    // it by half of 200 times 1 squared, which is 100: (300, 200). At 1.6 seconds it is past its
    // life of 1.5.
    EXPECT_EQ(pixelAt(300, 200), kGreen);
    wait(0.6f);
    EXPECT_FALSE(system);
}

TEST_F(ParticleTest, EmitsAtItsRateUpToItsMaximum) {
    ParticleSystem* system = load({{"emissionRate", 10}, {"maxParticles", 15}, {"life", 5}});
    // The extra 0.05 keeps the check away from the instant at which the tenth particle appears.
    // With a life of 5 none dies during the test, so at 3.05 seconds the maximum of 15 is what
    // holds back the 30 that the rate would give.
    wait(1.05f);
    EXPECT_EQ(system->emitter().particles().size(), 10u);
    wait(2);
    EXPECT_EQ(system->emitter().particles().size(), 15u);
}

TEST_F(ParticleTest, ThePositionTypeSaysWhatParticlesMoveWith) {
    const std::pair<PositionType, int> cases[] = {
        {PositionType::Free, 100}, {PositionType::Relative, 150}, {PositionType::Grouped, 350}};
    for (const auto& [type, x] : cases) {
        Node* parent = show(make<Node>());
        ParticleSystem* system = load({{"burst", 1}, {"duration", 0}});
        parent->addChild(system);
        system->setPositionType(type);
        // The particle is born at x = 100 in this step, before anything moves. Afterwards a free
        // one stays there, a relative one follows the parent by 50, and a grouped one follows the
        // system to 50 + 300.
        step();
        parent->setPositionX(50);
        system->setPositionX(300);
        EXPECT_EQ(pixelAt(x, 100), kGreen) << x;
        // Clears the picture for the next case, whose pixel could otherwise be covered by this
        // one.
        parent->removeFromParent();
    }
}

TEST_F(ParticleTest, AbsentAndDamagedFilesGiveNoSystem) {
    const std::string path = getWritablePath() + "bad.plist";
    EXPECT_EQ(ParticleSystem::create(path), nullptr);
    // The first text breaks off inside the dictionary; the second is well formed but has no
    // settings.
    for (const char* content : {"<plist><dict>", "<plist><dict/></plist>"}) {
        writeFile(path, toBytes(content));
        EXPECT_EQ(ParticleSystem::create(path), nullptr) << content;
    }
    EXPECT_THAT(missingResources(), testing::Contains("particle:" + path));
}

}  // namespace

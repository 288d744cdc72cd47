#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/color_f.h"
#include "engine/geometry.h"

namespace engine {

class PropertyList;

/// A number that each particle draws anew, from `base - variance` to `base + variance`.
struct Varied {
    float base = 0;
    float variance = 0;
};

/// What a particle file says, in points, seconds and counter-clockwise degrees.
struct ParticleRecipe {
    static constexpr float kEndless = -1;

    /// The keys are the names of the members; a varied one has a second key ending in "Variance".
    static ParticleRecipe read(const PropertyList& dictionary);

    std::string texture;
    bool additive = false;
    size_t maxParticles = 100;
    size_t burst = 0;  ///< emitted at once at the start
    float duration = kEndless;
    float emissionRate = 0;
    Varied life{1};
    float fadeIn = 0;

    Varied x, y, angle, speed;
    Vec2 gravity;
    float drag = 0;  ///< share of the speed lost in a second
    Varied radialAcceleration, tangentialAcceleration;

    Varied startSize{16}, endSize;
    Varied rotation, spin;
    std::array<Varied, 4> startColor, endColor;
};

struct Particle {
    Vec2 source;  ///< where the emitter stood at its birth
    Vec2 offset;  ///< from there
    Vec2 velocity;
    float radialAcceleration, tangentialAcceleration;
    float rotation, spin;
    float startSize, endSize;
    ColorF startColor, endColor;
    float fadeIn;
    float life;
    float age = 0;

    float size() const;
    ColorF color() const;
};

/// Gives birth to particles, moves them and lets them die. It has random numbers of its own, so that looks never
/// change the course of a game.
class ParticleEmitter {
public:
    ParticleEmitter(ParticleRecipe recipe, uint32_t seed) : recipe_(std::move(recipe)), random_(seed) {}

    ParticleRecipe& recipe() { return recipe_; }
    const ParticleRecipe& recipe() const { return recipe_; }
    const std::vector<Particle>& particles() const { return particles_; }

    /// `source` is where the emitter stands now, in whichever coordinates the caller draws from.
    void advance(float seconds, Vec2 source);
    /// The living particles live on.
    void stop() { emitting_ = false; }
    bool isFinished() const { return !emitting_ && particles_.empty(); }

private:
    void emit(float seconds, Vec2 source);
    Particle makeParticle(Vec2 source);
    void move(Particle& particle, float seconds) const;
    float draw(Varied varied);
    ColorF draw(const std::array<Varied, 4>& channels);

    ParticleRecipe recipe_;
    std::mt19937 random_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float birthsDue_ = static_cast<float>(recipe_.burst);
    bool emitting_ = true;
};

}  // namespace engine

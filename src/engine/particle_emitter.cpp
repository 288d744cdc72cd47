/*
 * Simulates particles on the CPU from a recipe of varied numbers. Each `advance` gives birth,
 * moves all particles, newborns included, and then erases those whose time is up. Size and colour
 * are not stored but worked out from age on request. Random numbers come from the emitter's own
 * generator, so the order of draws matters for a given seed.
 */
#include "engine/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/placement.h"

namespace engine {

float Particle::size() const {
    // Blends by the share of life spent. The floor is needed because variance can draw a negative
    // size.
    return std::max(std::lerp(startSize, endSize, age / life), 0.0f);
}

ColorF Particle::color() const {
    const auto now = [&](float ColorF::*channel) {
        return std::lerp(startColor.*channel, endColor.*channel, age / life);
    };
    // With a `fadeIn` of 0 the test fails, so nothing is divided by zero. With 0.5, a particle
    // aged 0.1 has a fifth of its alpha.
    const float fade = age < fadeIn ? age / fadeIn : 1;
    return {now(&ColorF::r), now(&ColorF::g), now(&ColorF::b), now(&ColorF::a) * fade};
}

void ParticleEmitter::advance(float seconds, Vec2 source) {
    if (emitting_) emit(seconds, source);
    for (Particle& particle : particles_) move(particle, seconds);
    // A particle drawn with a life of zero or less goes in the same call that made it, so `size`
    // and `color` do not divide by zero for those left in the list.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::emit(float seconds, Vec2 source) {
    const bool endless = recipe_.duration < 0;
    // Fractions carry over: 25 a second over 0.1 seconds makes 2.5 due, so two are born and 0.5
    // waits. A timed emitter counts only the time it has left. The burst is already in
    // `birthsDue_` at the start, so a duration of 0 still emits it, up to `maxParticles`.
    birthsDue_ += recipe_.emissionRate * (endless ? seconds : std::clamp(recipe_.duration - elapsed_, 0.0f, seconds));
    for (; birthsDue_ >= 1 && particles_.size() < recipe_.maxParticles; --birthsDue_) {
        particles_.push_back(makeParticle(source));
    }
    birthsDue_ = std::min(birthsDue_, 1.0f);  // a full emitter saves up no flood
    elapsed_ += seconds;
    if (!endless && elapsed_ >= recipe_.duration) stop();
}

// The initialisers run in the order written, so inserting or moving one changes what later draws
// yield from the same seed.
Particle ParticleEmitter::makeParticle(Vec2 source) {
    return {
        .source = source,
        .offset = {draw(recipe_.x), draw(recipe_.y)},
        .velocity = directionOf(draw(recipe_.angle)) * draw(recipe_.speed),
        .radialAcceleration = draw(recipe_.radialAcceleration),
        .tangentialAcceleration = draw(recipe_.tangentialAcceleration),
        .rotation = draw(recipe_.rotation),
        .spin = draw(recipe_.spin),
        .startSize = draw(recipe_.startSize),
        .endSize = draw(recipe_.endSize),
        .startColor = draw(recipe_.startColor),
        .endColor = draw(recipe_.endColor),
        .fadeIn = recipe_.fadeIn,
        .life = draw(recipe_.life),
    };
}

void ParticleEmitter::move(Particle& particle, float seconds) const {
    const float distance = particle.offset.length();
    // A particle right at its source has no outward direction; the zero vector leaves it to
    // gravity alone and avoids a division by zero.
    const Vec2 outward = distance > 0 ? particle.offset / distance : Vec2{};
    // A quarter turn counter-clockwise: outward (1, 0) gives sideways (0, 1).
    const Vec2 sideways{-outward.y, outward.x};
    const Vec2 pull = outward * particle.radialAcceleration + sideways * particle.tangentialAcceleration;
    // The exponential makes the damping independent of the frame rate: with a drag of 1, two steps
    // of 0.1 seconds shrink a speed as much as one of 0.2.
    particle.velocity = (particle.velocity + (recipe_.gravity + pull) * seconds) * std::exp(-recipe_.drag * seconds);
    particle.offset += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

float ParticleEmitter::draw(Varied varied) {
    return varied.base + varied.variance * std::uniform_real_distribution(-1.0f, 1.0f)(random_);
}

ColorF ParticleEmitter::draw(const std::array<Varied, 4>& channels) {
    // Clamped because variance can overshoot: a base of 1 with variance 0.2 may draw 1.2.
    const auto channel = [&](size_t index) { return std::clamp(draw(channels[index]), 0.0f, 1.0f); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace engine

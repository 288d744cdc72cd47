/*
 * Builds a `ParticleRecipe` from a property list, filling gaps with defaults. Plain varied numbers
 * go through a table of keys and member pointers. The looks and the emission come after them,
 * because some of their fallbacks derive from values read earlier.
 */
#include <algorithm>

#include "engine/particle_emitter.h"
#include "engine/property_list.h"

namespace engine {
namespace {

// Upper limit for both counts, whatever the file asks for.
constexpr int kMostParticles = 10000;
constexpr std::array<const char*, 4> kChannelNames{"Red", "Green", "Blue", "Alpha"};

// `endSize` and the colours are left out because their fallbacks are not the members' own
// defaults. A new varied member with a fixed default needs only a row here.
constexpr std::pair<const char*, Varied ParticleRecipe::*> kVariedKeys[] = {
    {"life", &ParticleRecipe::life},
    {"x", &ParticleRecipe::x},
    {"y", &ParticleRecipe::y},
    {"angle", &ParticleRecipe::angle},
    {"speed", &ParticleRecipe::speed},
    {"radialAcceleration", &ParticleRecipe::radialAcceleration},
    {"tangentialAcceleration", &ParticleRecipe::tangentialAcceleration},
    {"startSize", &ParticleRecipe::startSize},
    {"rotation", &ParticleRecipe::rotation},
    {"spin", &ParticleRecipe::spin},
};

// The fallback stands in for the base only; the variance is looked up separately under its own
// key.
Varied readVaried(const PropertyList& dictionary, const std::string& key, float fallback) {
    return {dictionary[key].asFloat(fallback), dictionary[key + "Variance"].asFloat()};
}

size_t readCount(const PropertyList& value, size_t fallback) {
    // Clamped while still signed: a negative count would turn into a huge one as `size_t`. So -5
    // gives 0 and 20000 gives 10000.
    return std::clamp(value.asInt(static_cast<int>(fallback)), 0, kMostParticles);
}

void readLooks(ParticleRecipe& recipe, const PropertyList& dictionary) {
    recipe.texture = dictionary["texture"].asString();
    recipe.additive = dictionary["additive"].asBool();
    recipe.fadeIn = dictionary["fadeIn"].asFloat();
    // Without an end size the particle keeps its base size: a `startSize` of 20 also ends around
    // 20. This needs `startSize` to have been read already.
    recipe.endSize = readVaried(dictionary, "endSize", recipe.startSize.base);
    for (size_t i = 0; i < kChannelNames.size(); ++i) {
        const std::string channel = kChannelNames[i];
        // A missing start channel counts as 1, and a missing end channel takes the base of the
        // start. With `startRed` 0.5 and no `endRed`, both bases are 0.5. The variances are not
        // shared, so the two ends are still drawn separately.
        recipe.startColor[i] = readVaried(dictionary, "start" + channel, 1);
        recipe.endColor[i] = readVaried(dictionary, "end" + channel, recipe.startColor[i].base);
    }
}

void readEmission(ParticleRecipe& recipe, const PropertyList& dictionary) {
    recipe.maxParticles = readCount(dictionary["maxParticles"], recipe.maxParticles);
    recipe.burst = readCount(dictionary["burst"], recipe.burst);
    recipe.duration = dictionary["duration"].asFloat(recipe.duration);
    // Births then balance deaths at the limit: 100 particles living 2 seconds need 50 a second. It
    // uses the count already clamped above, and a life of zero or less gives a rate of 0 instead
    // of a bad division.
    const float rateThatKeepsFull = recipe.life.base > 0 ? recipe.maxParticles / recipe.life.base : 0;
    recipe.emissionRate = dictionary["emissionRate"].asFloat(rateThatKeepsFull);
}

}  // namespace

ParticleRecipe ParticleRecipe::read(const PropertyList& dictionary) {
    ParticleRecipe recipe;
    // The fallback is the member's own default, read before it is overwritten: 1 for `life`, 16
    // for `startSize` and 0 for the others.
    for (const auto& [key, member] : kVariedKeys) recipe.*member = readVaried(dictionary, key, (recipe.*member).base);
    recipe.gravity = {dictionary["gravityX"].asFloat(), dictionary["gravityY"].asFloat()};
    recipe.drag = dictionary["drag"].asFloat();
    // Must follow the loop above, since the looks use `startSize` and the emission uses `life`.
    readLooks(recipe, dictionary);
    readEmission(recipe, dictionary);
    return recipe;
}

}  // namespace engine

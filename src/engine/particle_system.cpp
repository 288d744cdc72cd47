/*
 * Loads a particle effect and runs it as a scene node. A property list yields the recipe and the
 * name of a picture, the recipe drives an emitter, and update advances that emitter with the
 * node's place in source space. Drawing maps births back through the inverse of the same
 * transform, so update and draw must agree on the position type.
 */
#include "engine/particle_system.h"

#include <filesystem>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/missing.h"
#include "engine/placement.h"
#include "engine/property_list.h"
#include "engine/renderer.h"

namespace engine {
namespace {

// The corners run round the edge, as the quad's triangles 0-1-2 and 0-2-3 expect. Texture rows
// count downward, so the lower corners get v = 1.
std::array<Vertex, 4> unitSquare(Color4B color) {
    return {{
        {{-0.5f, -0.5f}, {0, 1}, color},
        {{-0.5f, 0.5f}, {0, 0}, color},
        {{0.5f, 0.5f}, {1, 0}, color},
        {{0.5f, -0.5f}, {1, 1}, color},
    }};
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& path) {
    const auto description = PropertyList::parse(asText(readFile(path).value_or(Bytes())));
    if (description) {
        const auto recipe = ParticleRecipe::read(*description);
        const auto picture = std::filesystem::path(path).parent_path() / recipe.texture;
        if (auto texture = director().textures().load(picture)) return make<ParticleSystem>(recipe, texture);
    }
    reportMissing("particle", path);
    return nullptr;
}

ParticleSystem::ParticleSystem(ParticleRecipe recipe, TexturePtr texture)
    : emitter_(std::move(recipe), static_cast<uint32_t>(director().frameCount() + liveCount())),
      texture_(std::move(texture)) {
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    emitter_.advance(dt, toSourceSpace().origin);
    if (autoRemoveOnFinish_ && emitter_.isFinished()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    const Material material{texture_.get(), emitter_.recipe().additive ? kAdditiveBlend : kNormalBlend,
                            getShader().get()};
    const Transform fromSourceSpace = toSourceSpace().inverse();
    for (const Particle& particle : emitter_.particles()) {
        const float size = particle.size();
        // The birth point is carried back into the node's space, while the offset is added there
        // unconverted and so turns and scales with the node.
        const Placement square{
            fromSourceSpace.apply(particle.source) + particle.offset, particle.rotation, {size, size}};
        renderer.drawQuad(material, state.toWorld * square.toTransform(),
                          unitSquare(particle.color().tint(withAlpha(kWhite))));
    }
}

/// To the space in which each particle remembers its place of birth.
Transform ParticleSystem::toSourceSpace() const {
    if (positionType_ == PositionType::Grouped) return {};
    return positionType_ == PositionType::Free ? getTransformToWorld() : getTransformToParent();
}

}  // namespace engine

#pragma once

#include <string>

#include "engine/node.h"
#include "engine/particle_emitter.h"
#include "engine/texture.h"

namespace engine {

/// Shows an emitter's particles as textured squares, in their own colours: the node's colour and opacity do not apply.
class ParticleSystem : public Node {
public:
    /// What the living particles do when the node moves.
    enum class PositionType {
        Free,      ///< they stay where they are in the world
        Relative,  ///< they stay where they are in the parent
        Grouped,   ///< they move with it
    };

    /// Reads a property list and the picture that it names, which lies beside it.
    /// Null, and reported as missing, when either is absent or damaged.
    static ParticleSystem* create(const std::string& path);
    ParticleSystem(ParticleRecipe recipe, TexturePtr texture);

    ParticleEmitter& emitter() { return emitter_; }

    /// Set it before the first particle is born.
    void setPositionType(PositionType type) { positionType_ = type; }
    /// Whether the node leaves its parent once the emitter has stopped and the last particle has died.
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Transform toSourceSpace() const;

    ParticleEmitter emitter_;
    TexturePtr texture_;
    PositionType positionType_ = PositionType::Free;
    bool autoRemoveOnFinish_ = false;
};

}  // namespace engine

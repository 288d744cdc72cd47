#pragma once

#include <map>
#include <string>

#include "core/singleton.h"
#include "engine/particle_system.h"
#include "nodes/vell_node.h"

/// A holder of particle systems. A file that cannot be read adds nothing.
class ParticleAdvance : public VellNode {
public:
    using PositionType = engine::ParticleSystem::PositionType;

    /// Never null.
    static ParticleAdvance* create(engine::Vec2 position);

    /// Plays "particle/NAME.plist".
    void addParticle(const std::string& name, PositionType positionType, bool autoRemove, float scale);
    /// Plays all files of an entry of the particle list.
    void addParticle(int entry, PositionType positionType, bool autoRemove, float scale);

    /// Every system stops emitting and removes itself with its last particle.
    void stopAllParticle();
    /// Stops all systems, and leaves the parent when they are gone.
    void removeWhenFinished();
};

/// The particle list: entries, numbered from 1, of files "NAME_1" to "NAME_COUNT" that play together.
class ParticleData : public Singleton<ParticleData> {
public:
    ParticleData() { readData(); }

    void readData();

    std::map<int, std::string> names;
    std::map<int, int> counts;
};

/*
 * Plays particle systems as children of one holder node, either singly by file name or as a
 * numbered group. The group form looks its entry up in `ParticleData` and calls the single form
 * once per file. Stopping works on the children that are there at that moment, and the holder can
 * then poll until it has none left.
 */
#include "nodes/particle_advance.h"

#include "core/buffer.h"

ParticleAdvance* ParticleAdvance::create(engine::Vec2 position) {
    auto* holder = engine::make<ParticleAdvance>();
    holder->setPosition(position);
    enableCascade(*holder);
    return holder;
}

void ParticleAdvance::addParticle(const std::string& name, PositionType positionType, bool autoRemove, float scale) {
    auto* system = engine::ParticleSystem::create("particle/" + name + ".plist");
    if (!system) return;
    system->setPositionType(positionType);
    system->setAutoRemoveOnFinish(autoRemove);
    system->setScale(scale);
    enableCascade(*system);
    system->setOpacity(0);  // the particles have their own colours, and stay visible
    addChild(system);
}

void ParticleAdvance::addParticle(int entry, PositionType positionType, bool autoRemove, float scale) {
    ParticleData& list = *ParticleData::getInstance();
    // An entry that is not in the list gets an empty name and a count of 0 from `operator[]`, so
    // the loop does not run. A name "fire" with a count of 3 plays "fire_1", "fire_2" and
    // "fire_3".
    const std::string& name = list.names[entry];
    for (int file = 1; file <= list.counts[entry]; ++file) {
        addParticle(name + "_" + std::to_string(file), positionType, autoRemove, scale);
    }
}

void ParticleAdvance::stopAllParticle() {
    for (Node* child : getChildren()) {
        auto* system = dynamic_cast<engine::ParticleSystem*>(child);
        if (!system) continue;
        system->setAutoRemoveOnFinish(true);
        system->emitter().recipe().life.variance = 0;
        system->emitter().recipe().duration = 0;
    }
}

void ParticleAdvance::removeWhenFinished() {
    stopAllParticle();
    schedule("remove_when_finished", [this](float) {
        // Children of all kinds count here, so one that is not a particle system keeps the holder
        // in place until it is removed as well.
        if (getChildCount() == 0) removeFromParent();
    });
}

void ParticleData::readData() {
    names.clear();
    counts.clear();
    Buffer table;
    const int entryCount = table.readExcel("dat/particlelist.dat");
    for (int entry = 1; entry <= entryCount; ++entry) {
        table.goOffset(entry);
        names[entry] = table.getExcelString();
        counts[entry] = table.getInt16();
    }
}

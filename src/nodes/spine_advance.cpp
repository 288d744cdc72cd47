/*
 * Creates skeletal animation nodes and drives them from frame to frame. Both ways of creating one
 * go through the constructor, which sets size, skin, listener and cascade, and then through
 * `checkCreation`, which starts the default animation. The update uses up any waiting time, turns
 * the rest into fixed steps, and then places the attached nodes. Requests to change the atlas or
 * to delete the node are flags that wait for that update.
 */
#include "nodes/spine_advance.h"

#include <algorithm>

#include "core/random.h"
#include "engine/bitmap_label.h"
#include "engine/format.h"
#include "nodes/spine_cache.h"
#include "nodes/spine_files.h"
#include "nodes/vell_node.h"

SpineAdvance* SpineAdvance::create(const std::string& skeletonPath, const std::string& atlasPath, engine::Vec2 position,
                                   float scale) {
    auto atlas = loadSpineAtlas(atlasPath);
    // A missing atlas skips the skeleton and passes on null, so the one check below covers both
    // files.
    SpineAdvance* spine = create(atlas ? loadSpineSkeleton(skeletonPath, *atlas, scale) : nullptr);
    if (!spine) return nullptr;
    spine->atlas_ = std::move(atlas);
    spine->setPosition(position);
    return spine;
}

SpineAdvance* SpineAdvance::create(std::shared_ptr<const engine::SkeletonData> data) {
    return data ? engine::make<SpineAdvance>(std::move(data))->checkCreation() : nullptr;
}

SpineAdvance::SpineAdvance(std::shared_ptr<const engine::SkeletonData> data) : SkeletonNode(std::move(data)) {
    initializeAdvance();
}

SpineAdvance::~SpineAdvance() {
    // Asking first avoids creating a cache just to sign off from it. A node that the cache never
    // noted may sign off too, as erasing an unknown key does nothing.
    if (SpineCache::hasInstance()) SpineCache::getInstance()->releaseSpine(this);
}

void SpineAdvance::initializeAdvance() {
    setCollisionSize(getSkeletonData()->size);
    setSkin("original");
    setEventCallback(0);
    enableCascade(*this);
}

SpineAdvance* SpineAdvance::checkCreation() {
    if (hasAnimation(kDefaultAnimation)) setAnimation(0, kDefaultAnimation, true);
    setSkin(engine::kDefaultSkin);
    return this;
}

std::string SpineAdvance::getFinalAnimation(int track) const {
    const engine::Playback* playback = getCurrent(track);
    return playback ? playback->animation->name : "";
}

std::string SpineAdvance::getSkinName() const {
    return getPose().skin() ? getPose().skin()->name : "";
}

void SpineAdvance::setRandomAnimation(bool loop) {
    const auto count = static_cast<int>(getSkeletonData()->animations.size());
    setAnimation(0, std::to_string(vell_util::getRandomInt(1, count)), loop);
}

void SpineAdvance::update(float dt) {
    const float seconds = dt * getTimeSpeed();
    // The wait is counted in scaled time, so a higher `TimeSpeed` shortens it. When a frame
    // outlasts the wait, only the excess counts: 0.05 s of waiting and a scaled frame of 0.08 s
    // leave 0.03 s.
    if (seconds < getNoUpdateTime()) return setNoUpdateTime(getNoUpdateTime() - seconds);
    stepAccumulator_ += seconds - std::max(getNoUpdateTime(), 0.0f);
    setNoUpdateTime(0);

    if (getAtlasChange()) applyAtlasChange();
    // What is less than a step stays for the next update. Starting from 0, a frame of 0.08 s gives
    // two steps and leaves about 0.013 s.
    while (stepAccumulator_ >= kStepSeconds) {
        stepAccumulator_ -= kStepSeconds;
        SkeletonNode::update(kStepSeconds);
    }
    // After the steps, so that attached nodes follow the pose of this frame and not of the last.
    updateAttachedBone();
    // This comes last because leaving the parent may destroy the node. The flag is cleared first,
    // so that a node kept alive elsewhere can be added to a parent again without leaving at once.
    if (getDelete()) {
        setDelete(false);
        removeFromParent();
    }
}

void SpineAdvance::setAtlasChange(const std::string& path) {
    setChangeAtlasPath(path);
    // This calls the property's setter for the flag, not this method again.
    setAtlasChange(true);
}

void SpineAdvance::applyAtlasChange() {
    setAtlasChange(false);
    if (getChangeAtlasPath().empty()) return disposeAtlas();
    changeAtlas(getChangeAtlasPath());
}

void SpineAdvance::changeAtlas(const std::string& path) {
    // The old atlas is let go even when the new one cannot be loaded; the node then has none.
    atlas_ = loadSpineAtlas(path);
}

std::string SpineAdvance::getDebugDescription() const {
    return engine::format("<Spine | Tag = %d, Name: %s", getTag(), getName().c_str());
}

void SpineAdvance::drawEvent(const std::string& text) {
    using namespace engine::actions;
    constexpr int kOverEverything = 9999;
    constexpr float kScale = 1.5f;
    constexpr float kPhaseSeconds = 0.5f;
    constexpr engine::Vec2 kRise{0, 200};

    auto* label = engine::BitmapLabel::create(text, "fonts/debug.fnt");
    if (!label) return;
    label->setScale(kScale);
    label->setOpacity(0);
    // The three phases last 3 * 0.5 = 1.5 s, as long as the rise below, so the label goes when it
    // reaches the top.
    label->runAction(sequence({fadeIn(kPhaseSeconds), delay(kPhaseSeconds), fadeOut(kPhaseSeconds), removeSelf()}));
    label->runAction(moveBy(3 * kPhaseSeconds, kRise));
    addChild(label, kOverEverything);
}

/*
 * Turns the events fired by a skeleton's animation into actions: sounds, speed, particles, and
 * skeletons that are nested or take over. setEventCallback chooses the listener; the world map's
 * handles "setevent" itself and leaves the rest to the default one, which tries whole names in a
 * table before prefixes. The handlers read their parameters through the getEvent functions, where
 * an event's own value goes before the default in its data. For effects on a bone, the event's
 * name is at once the bone's name and the child's.
 */
#include <algorithm>

#include "core/number_text.h"
#include "core/random.h"
#include "core/text.h"
#include "engine/format.h"
#include "nodes/particle_advance.h"
#include "nodes/spine_advance.h"
#include "nodes/spine_cache.h"
#include "platform/sound_play.h"

namespace {

using Command = void (SpineAdvance::*)(const SpineAdvance::Event&);

// A handler that needs only the event is added by one line here. Names with a varying end are
// matched by prefix in defaultEventListener instead.
const std::map<std::string, Command> spineEventCommands{
    {"delete_spine", &SpineAdvance::handleDeleteSpineEvent},
    {"timescale", &SpineAdvance::handleTimeScaleEvent},
    {"spinenext", &SpineAdvance::handleSpineNextEvent},
    {"spine_end", &SpineAdvance::handleSpineEndEvent},
    {"playsound", &SpineAdvance::handlePlaySoundEvent},
    {"aura_object_delete", &SpineAdvance::handleAuraObjectDeleteEvent},
    {"setanimation", &SpineAdvance::handleSetAnimationEvent},
};

constexpr std::string_view kAuraPrefix = "aura_object_";
constexpr int kIntroListener = 1;
constexpr int kWorldMapListener = 2;
constexpr int kFirstAuraTag = 150;
constexpr int kTagsPerAura = 10;
constexpr float kEffectZOrder = 10;
constexpr float kDefaultVolume = 0.5f;

// An aura owns ten tags in a row: aura 0 has 150 to 159, aura 3 has 180 to 189.
int auraTag(int aura) {
    return aura * kTagsPerAura + kFirstAuraTag;
}

}  // namespace

const std::string& getEventName(const engine::SkeletonEvent& event) {
    return event.name;
}

// Zero stands for "not set", so an event cannot override a default of 5 with 0. The float and the
// text follow the same rule, with empty text as the unset value.
int getEventIntValue(const engine::SkeletonEvent& event) {
    return event.own.integer != 0 ? event.own.integer : event.defaults.integer;
}

float getEventFloatValue(const engine::SkeletonEvent& event) {
    return event.own.number != 0 ? event.own.number : event.defaults.number;
}

std::string getEventStringValue(const engine::SkeletonEvent& event) {
    return vell_util::trim(event.own.text.empty() ? event.defaults.text : event.own.text);
}

// Any number other than the two known ones selects the default listener.
void SpineAdvance::setEventCallback(int number) {
    auto listener = &SpineAdvance::defaultEventListener;
    if (number == kIntroListener) listener = &SpineAdvance::introEventListener;
    if (number == kWorldMapListener) listener = &SpineAdvance::worldmapuiEventListener;
    setEventListener(std::bind_front(listener, this));
}

void SpineAdvance::defaultEventListener(int /*track*/, const Event& event) {
    const std::string& name = getEventName(event);
    // Whole names come first, or the aura prefix would swallow "aura_object_delete".
    if (spineEventCommands.contains(name)) return (this->*spineEventCommands.at(name))(event);
    if (name.starts_with(kAuraPrefix)) return handleAuraObjectEvent(event);
    if (name.starts_with("particle_object_")) return handleParticleObjectEvent(event);
    if (name.starts_with("ui_spine")) return addNestedSpine(event);
    if (name == "no_update") setNoUpdateTime(static_cast<float>(getEventIntValue(event)));
}

void SpineAdvance::worldmapuiEventListener(int track, const Event& event) {
    if (getEventName(event) != "setevent") return defaultEventListener(track, event);
    // The text is also the animation's name, so this loops "map_move". A "setevent" with other
    // text is dropped and does not reach the default listener.
    if (getEventStringValue(event) == "map_move") handleSetAnimationEvent(event);
}

void SpineAdvance::handleTimeScaleEvent(const Event& event) {
    setTimeScale(getEventFloatValue(event));
}

void SpineAdvance::handleSpineNextEvent(const Event& event) {
    // Marked before the lookup, so this skeleton goes even when no successor is found.
    setDelete(true);
    SpineAdvance* next = SpineCache::getInstance()->getSpineByKey(getEventStringValue(event));
    if (!next || !getParent()) return;
    next->setPosition(getPosition());
    next->setScale(getScaleX(), getScaleY());
    next->setEventCallback(kIntroListener);
    next->setSkin(engine::kDefaultSkin);
    next->setAnimation(0, kDefaultAnimation, false);
    getParent()->addChild(next);
}

void SpineAdvance::handlePlaySoundEvent(const Event& event) {
    const std::string sound = getEventStringValue(event);
    const int variants = getEventIntValue(event);
    // With the text "hit" and the integer 3, the file is hit_N.wav with N from getRandomInt(1, 3),
    // for example hit_2.wav. With 0 it is hit.wav.
    const std::string file = variants != 0
                                 ? engine::format("%s_%d.wav", sound.c_str(), vell_util::getRandomInt(1, variants))
                                 : engine::format("%s.wav", sound.c_str());
    // Only the event's own number counts as volume, not the default in its data. An own number of
    // 0 gives 0.5.
    SoundPlay::getInstance()->playInstantEffect(file, false, event.own.number != 0 ? event.own.number : kDefaultVolume);
}

void SpineAdvance::handleSetAnimationEvent(const Event& event) {
    setAnimation(0, getEventStringValue(event), true);
}

void SpineAdvance::handleAuraObjectEvent(const Event& event) {
    const std::string& name = getEventName(event);
    // "aura_object_3" gives aura 3 and so tag 180. The min keeps substr from throwing on a name
    // shorter than the prefix.
    const int tag = auraTag(vell_util::stringToInt(name.substr(std::min(kAuraPrefix.size(), name.size()))));
    // An event that comes again, as in a looping animation, must not stack a second holder on the
    // first.
    if (getChildByTag(tag) || !getPose().findBone(name)) return;
    auto* holder = ParticleAdvance::create({});
    holder->addParticle(getEventIntValue(event), ParticleAdvance::PositionType::Grouped, true, 1);
    holder->setTag(tag);
    addEffectAtBone(holder, event);
}

void SpineAdvance::handleAuraObjectDeleteEvent(const Event& event) {
    // Here the aura's number is the event's integer, not the end of its name: 3 clears tags 180 to
    // 189.
    const int firstTag = auraTag(getEventIntValue(event));
    for (int tag = firstTag; tag < firstTag + kTagsPerAura; ++tag) {
        auto* holder = getChildByTag<ParticleAdvance>(tag);
        if (!holder) continue;
        // Its last particles live out their life, while the aura is free to start again.
        holder->setTag(kNoTag);
        // addEffectAtBone attaches by child name, so a holder that kept its name could be taken
        // for its successor.
        holder->setName("");
        holder->removeWhenFinished();
    }
}

// Repeats are recognised by child name here, not by tag as for auras. The integer is a size in
// percent: 150 gives 1.5, and 0 means unchanged.
void SpineAdvance::handleParticleObjectEvent(const Event& event) {
    if (getChildByName(getEventName(event)) || !getPose().findBone(getEventName(event))) return;
    const int percent = getEventIntValue(event);
    auto* holder = ParticleAdvance::create({});
    holder->addParticle(getEventStringValue(event), ParticleAdvance::PositionType::Free, true,
                        percent != 0 ? percent / 100.0f : 1);
    addEffectAtBone(holder, event);
}

void SpineAdvance::handleDeleteCompleteListener(int /*track*/, int /*loopCount*/) {
    setVisible(false);
    setDelete(true);
}

// The order is the event's float plus 10, cut to a whole number: 2.5 gives 12. The child is added
// first because the bone is attached by the child's name.
void SpineAdvance::addEffectAtBone(Node* holder, const Event& event) {
    const std::string& name = getEventName(event);
    addChild(holder, static_cast<int>(getEventFloatValue(event) + kEffectZOrder), name);
    attachBoneByChildName(name, name);
}

/// The event's text is "KEY,ANIMATION". The event is named after the bone.
void SpineAdvance::addNestedSpine(const Event& event) {
    const engine::Bone* bone = getPose().findBone(getEventName(event));
    std::vector<std::string> parts;
    vell_util::split(getEventStringValue(event), ',', parts);
    if (!bone || parts.size() != 2) return;
    SpineAdvance* nested = SpineCache::getInstance()->getSpineByKey(parts[0]);
    if (!nested) return;
    // The position is taken once, when the event fires, and the vertical scale is applied to both
    // axes.
    nested->setPosition(bone->worldPosition() * getScaleY());
    nested->setAnimation(0, parts[1], false);
    addChild(nested);
}

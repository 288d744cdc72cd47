/*
 * Keeps a record of each playing sound, counted down by frame time, and passes changes on to a
 * mixer that makes the sound. The records outlive the mixer: giving up or taking the device
 * destroys it, and a new one is filled from the records. When a call needs a mixer and none
 * exists, one is built without asking for a device, so lengths and answers still come. A sound
 * needs its record stored and its file loaded before it is started.
 */
#include "engine/audio.h"

#include <algorithm>
#include <utility>

#include "engine/missing.h"
#include "engine/mixer.h"

namespace engine {
namespace {

std::unique_ptr<Audio> theAudio;

/// Answers whether the voice has played out.
bool runDown(Voice& voice, float seconds) {
    // Looping and paused voices keep their count, so a voice paused with 0.5 s left still has 0.5
    // s when it resumes.
    if (voice.loop || voice.paused) return false;
    voice.secondsLeft -= seconds;
    return voice.secondsLeft <= 0;
}

float clampVolume(float volume) {
    // NaN fails the comparison and becomes 0, as negative values do; 1.5 becomes 1.
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

}  // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice() {
    // Both stops come first, as takeDevice would start whatever is still recorded.
    stopMusic();
    stopAllEffects();
    wantsDevice_ = true;
    takeDevice();
    return mixer_->isAudible();
}

void Audio::takeDevice() {
    // Destroys the old mixer before the new one is built; the assignment alone would have both
    // alive at once.
    mixer_.reset();
    mixer_ = std::make_unique<Mixer>(true);
    if (music_ && mixer_->loadMusic(music_->path)) soundMusic();
    for (const auto& [id, voice] : effects_) {
        // Other effects stay in the map and run out unheard, so effects() still lists them for
        // their remaining time.
        if (voice.loop && mixer_->loadEffect(voice.path)) soundEffect(id);
    }
}

// An open device keeps a thread busy mixing silence, even with every sound paused.
void Audio::releaseDevice() {
    // The position has to be read before the mixer that knows it is gone.
    if (music_) musicStartSeconds_ = mixer().musicPosition();
    mixer_.reset();
}

void Audio::advance(float seconds) {
    if (suspended_) return;
    if (music_ && runDown(*music_, seconds)) music_.reset();
    for (auto effect = effects_.begin(); effect != effects_.end();) {
        effect = runDown(effect->second, seconds) ? effects_.erase(effect) : std::next(effect);
    }
}

void Audio::setSuspended(bool suspended) {
    // The flag changes even when no device is wanted, because advance() reads it to hold the
    // clock.
    if (std::exchange(suspended_, suspended) == suspended || !wantsDevice_) return;
    suspended ? releaseDevice() : takeDevice();
}

bool Audio::playMusic(const std::string& path, bool loop) {
    stopMusic();
    const auto seconds = mixer().loadMusic(path);
    if (!seconds) {
        reportMissing("sound", path);
        return false;
    }
    // soundMusic() reads this record, so it must be set first; the zero below drops a position
    // left by an earlier release.
    music_ = Voice{.path = path, .loop = loop, .secondsLeft = *seconds};
    musicStartSeconds_ = 0;
    soundMusic();
    return true;
}

void Audio::soundMusic() {
    mixer().setMusicVolume(musicVolume_);
    mixer().playMusic(music_->loop, musicStartSeconds_);
    // Comes after the start, so that a track paused before the device was released returns paused.
    mixer().setMusicPaused(music_->paused);
}

void Audio::stopMusic(bool releaseData) {
    music_.reset();
    // Uses the pointer and not mixer(), which would build a mixer only to stop nothing.
    if (!mixer_) return;
    mixer_->stopMusic();
    if (releaseData) mixer_->unloadMusic();
}

void Audio::pauseMusic() {
    if (!music_) return;
    music_->paused = true;
    mixer().setMusicPaused(true);
}

Audio::EffectId Audio::playEffect(const std::string& path, bool loop, float gain) {
    const auto seconds = mixer().loadEffect(path);
    if (!seconds) {
        reportMissing("sound", path);
        return 0;
    }
    // Counting up before use makes the first id 1, and rising ids keep the map in order of age.
    const EffectId id = ++lastEffectId_;
    effects_[id] = {.path = path, .loop = loop, .gain = clampVolume(gain), .secondsLeft = *seconds};
    soundEffect(id);
    return id;
}

void Audio::soundEffect(EffectId id) {
    const Voice& voice = effects_.at(id);
    // A gain of 0.5 under an effects volume of 0.4 is played at 0.2.
    mixer().playEffect(id, voice.path, voice.loop, voice.gain * effectsVolume_);
    mixer().setEffectPaused(id, voice.paused);
}

void Audio::pauseEffect(EffectId id) {
    setEffectPaused(id, true);
}

void Audio::resumeEffect(EffectId id) {
    setEffectPaused(id, false);
}

void Audio::stopEffect(EffectId id) {
    if (effects_.erase(id) > 0) mixer().stopEffect(id);
}

void Audio::stopAllEffects() {
    while (!effects_.empty()) stopEffect(effects_.begin()->first);
}

void Audio::preloadEffect(const std::string& path) {
    if (!mixer().loadEffect(path)) reportMissing("sound", path);
}

void Audio::unloadEffect(const std::string& path) {
    std::erase_if(effects_, [&](const auto& effect) { return effect.second.path == path; });
    if (mixer_) mixer_->unloadEffect(path);
}

std::vector<Voice> Audio::effects() const {
    std::vector<Voice> voices;
    voices.reserve(effects_.size());
    for (const auto& [id, voice] : effects_) voices.push_back(voice);
    return voices;
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    if (music_) mixer().setMusicVolume(musicVolume_);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    for (const auto& [id, voice] : effects_) mixer().setEffectVolume(id, voice.gain * effectsVolume_);
}

Mixer& Audio::mixer() {
    if (!mixer_) mixer_ = std::make_unique<Mixer>(false);
    return *mixer_;
}

void Audio::setEffectPaused(EffectId id, bool paused) {
    const auto effect = effects_.find(id);
    // An effect that has played out is no longer in the map, so pausing or resuming its old id
    // does nothing.
    if (effect == effects_.end()) return;
    effect->second.paused = paused;
    mixer().setEffectPaused(id, paused);
}

Audio& audio() {
    if (!theAudio) theAudio = std::make_unique<Audio>();
    return *theAudio;
}

void resetAudio() {
    // References obtained from audio() earlier dangle after this; the next call builds a new
    // object.
    theAudio.reset();
}

}  // namespace engine

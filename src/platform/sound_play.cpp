/*
 * Turns requests by sound name into calls on the engine's audio. Music requests take effect at
 * once, subject to the switch and to other music, and a looping track is remembered for a restart.
 * Instant effects gather in a map by name until update plays and clears them, so without update
 * they stay silent.
 */
#include "platform/sound_play.h"

#include <algorithm>

#include "engine/audio.h"
#include "platform/platform.h"

using engine::audio;

namespace {

constexpr int kMaxEffectsPerStep = 5;
constexpr float kGainPerRequest = 0.1f;

std::string pathOf(const std::string& name) {
    return "sound/" + name;
}

}  // namespace

void SoundPlay::playBGM(const std::string& name, bool loop) {
    const std::string path = pathOf(name);
    // The remembered path alone is not enough: with the switch off it changes without anything
    // being played, so an older track may still be running. The path of the current music is read
    // only after isBGM has confirmed that some is playing.
    const bool isLoopingAlready = path == lastPlayedBgm_ && isBGM() && audio().music()->path == path;
    if (isPlayingOtherMusic() || isLoopingAlready) return;

    if (bgmSwitch_) {
        stopBGM();
        audio().playMusic(path, loop);
    }
    // A track that does not loop clears the memory, so playLastBGM afterwards stops the music and
    // starts nothing.
    lastPlayedBgm_ = loop ? path : std::string();
}

void SoundPlay::playLastBGM() {
    stopBGM();
    if (!isPlayingOtherMusic() && !lastPlayedBgm_.empty()) audio().playMusic(lastPlayedBgm_, true);
}

void SoundPlay::stopBGM() {
    audio().stopMusic();
}

void SoundPlay::pauseBGM() {
    audio().pauseMusic();
}

bool SoundPlay::isBGM() const {
    return audio().isMusicPlaying();
}

float SoundPlay::getBgmVolume() const {
    return audio().musicVolume();
}

void SoundPlay::setBGMVolume(float volume) {
    audio().setMusicVolume(volume);
}

void SoundPlay::playInstantEffect(const std::string& name, bool loop, float volume) {
    if (!effectSwitch_) return;
    InstantEffect& effect = queuedEffects_[name];
    // A repeated name adds to the count, but its loop and volume replace those of the earlier
    // request.
    effect = {.count = effect.count + 1, .loop = loop, .volume = volume};
}

void SoundPlay::playInstantWav(const std::string& name, bool loop, float volume) {
    playInstantEffect(name + ".wav", loop, volume);
}

void SoundPlay::update(float /*dt*/) {
    int played = 0;
    for (const auto& [name, effect] : queuedEffects_) {
        // Even a single request gets one step of gain: volume 0.5 plays at 0.6, and five requests
        // reach the cap of 1.
        const float gain = effect.volume + kGainPerRequest * static_cast<float>(effect.count);
        audio().playEffect(pathOf(name), effect.loop, std::min(gain, 1.0f));
        if (++played == kMaxEffectsPerStep) break;
    }
    queuedEffects_.clear();
    // Checked each step because other music may begin while a track is already playing.
    if (isPlayingOtherMusic()) pauseBGM();
}

void SoundPlay::preloadEffect(const std::string& name) {
    audio().preloadEffect(pathOf(name));
}

void SoundPlay::unloadEffect(const std::string& name) {
    audio().unloadEffect(pathOf(name));
}

void SoundPlay::stopEffect(int id) {
    audio().stopEffect(id);
}

void SoundPlay::pauseEffect(int id) {
    audio().pauseEffect(id);
}

void SoundPlay::resumeEffect(int id) {
    audio().resumeEffect(id);
}

void SoundPlay::stopAllEffect() {
    audio().stopAllEffects();
}

float SoundPlay::getEffectVolume() const {
    return audio().effectsVolume();
}

void SoundPlay::setEffectVolume(float volume) {
    audio().setEffectsVolume(volume);
}

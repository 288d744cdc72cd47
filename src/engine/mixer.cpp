/*
 * Plays one music track and up to 32 overlapping effects through SDL_mixer. Two flags steer it:
 * open_ means that files can be decoded, audible_ that a real device plays them. When no device is
 * wanted or found, the dummy driver is opened instead, so loading still yields durations while
 * playing, stopping and volume changes do nothing. Music and effects must be loaded before they
 * are played, as the play methods do not load them.
 */
#include "engine/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/quiet_errors.h"

namespace engine {
namespace {

constexpr int kFramesPerSecond = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBytesPerSecond = kFramesPerSecond * kOutputChannels * sizeof(Sint16);
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 32;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;

bool openDefaultDriver() {
    const QuietErrors quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The closing 0 allows no change of format, so chunks are converted to exactly this one and
    // loadEffect can tell their length from their size.
    if (Mix_OpenAudioDevice(kFramesPerSecond, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// SDL_mixer decodes nothing until a device is open, so a silent run opens the one that leads nowhere.
bool openSilentDriver() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // without a window, nobody would hear of SIGINT from SDL
    // The override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = openDefaultDriver();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return opened;
}

SDL_RWops* streamOf(const Bytes& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

int mixerVolume(float volume) {
    // SDL_mixer counts from 0 to 128, so 0.5 becomes 64. A negative number would leave the volume
    // as it is.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

struct Mixer::Track {
    std::string path;
    Bytes bytes;  // music is decoded from these while it plays
    // Declared after the bytes, so it is freed before them.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

struct Mixer::Sample {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
};

Mixer::Mixer(bool wantsDevice) {
    audible_ = wantsDevice && openDefaultDriver();
    if (wantsDevice && !audible_) log("No sound device, playing in silence: %s", SDL_GetError());
    open_ = audible_ || openSilentDriver();
    if (open_) Mix_AllocateChannels(kEffectChannels);
}

Mixer::~Mixer() {
    if (!open_) return;
    // Music and chunks have to be freed while the mixer is still open, not by the members' own
    // destructors afterwards.
    track_.reset();
    samples_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<float> Mixer::loadMusic(const std::string& path) {
    if (!track_ || track_->path != path) {
        auto track = std::make_unique<Track>(path, readFile(path).value_or(Bytes()));
        if (open_ && !track->bytes.empty()) track->music.reset(Mix_LoadMUS_RW(streamOf(track->bytes), SDL_TRUE));
        // The former track stays loaded when the new one fails.
        if (!track->music) return std::nullopt;
        track_ = std::move(track);
    }
    return static_cast<float>(Mix_MusicDuration(track_->music.get()));
}

void Mixer::unloadMusic() {
    track_.reset();
}

void Mixer::playMusic(bool loop, float startSeconds) {
    constexpr int kNoFade = 0;
    if (audible_) Mix_FadeInMusicPos(track_->music.get(), loop ? kForever : 0, kNoFade, startSeconds);
}

float Mixer::musicPosition() const {
    return audible_ && track_ ? static_cast<float>(std::max(Mix_GetMusicPosition(track_->music.get()), 0.0)) : 0;
}

void Mixer::stopMusic() {
    if (audible_) Mix_HaltMusic();
}

void Mixer::setMusicPaused(bool paused) {
    if (audible_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) {
    if (audible_) Mix_VolumeMusic(mixerVolume(volume));
}

std::optional<float> Mixer::loadEffect(const std::string& path) {
    if (!samples_.contains(path)) {
        const Bytes bytes = readFile(path).value_or(Bytes());
        auto sample = std::make_unique<Sample>();
        // An effect is decoded in full here, unlike music, so the file's bytes may go when this
        // returns.
        if (open_ && !bytes.empty()) sample->chunk.reset(Mix_LoadWAV_RW(streamOf(bytes), SDL_TRUE));
        if (!sample->chunk) return std::nullopt;
        samples_[path] = std::move(sample);
    }
    // At 44100 frames of 4 bytes a second, 352800 bytes last 2 seconds.
    return static_cast<float>(samples_[path]->chunk->alen) / kBytesPerSecond;
}

void Mixer::unloadEffect(const std::string& path) {
    samples_.erase(path);
}

void Mixer::playEffect(int id, const std::string& path, bool loop, float volume) {
    if (!audible_) return;
    // With all 32 channels busy there is none, and the effect is dropped.
    const int channel = Mix_GroupAvailable(kAnyChannel);
    if (channel < 0) return;
    // The volume comes first, or the opening samples could be mixed at the previous effect's.
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, samples_.at(path)->chunk.get(), loop ? kForever : 0);
    // The entry outlives the effect and is replaced when the channel is next used. From then on
    // the old id finds no channel, so a late stop cannot hit the newer effect.
    effectOnChannel_[channel] = id;
}

void Mixer::stopEffect(int id) {
    if (const auto channel = channelOf(id)) Mix_HaltChannel(*channel);
}

void Mixer::setEffectPaused(int id, bool paused) {
    if (const auto channel = channelOf(id)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

void Mixer::setEffectVolume(int id, float volume) {
    if (const auto channel = channelOf(id)) Mix_Volume(*channel, mixerVolume(volume));
}

std::optional<int> Mixer::channelOf(int id) const {
    for (const auto& [channel, effect] : effectOnChannel_) {
        if (effect == id) return channel;
    }
    return std::nullopt;
}

}  // namespace engine

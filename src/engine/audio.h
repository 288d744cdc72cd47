#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Mixer;

/// One run of a music track or an effect.
struct Voice {
    std::string path;
    bool loop = false;
    float gain = 1;
    float secondsLeft = 0;  ///< of a voice that does not loop
    bool paused = false;
};

/// One music track (MP3) and any number of effects (WAV), named by resource path. Main thread only.
///
/// What is playing is kept by the game's own clock, so the answers are the same with and without a sound device.
/// A file that is absent or damaged plays nothing and is reported as missing.
class Audio {
public:
    /// Never 0, which stands for an effect that could not be played.
    using EffectId = int;

    Audio();
    ~Audio();

    /// Makes the sounds audible from now on. Answers false, and goes on in silence, when there is no sound device.
    bool openDevice();
    /// Moves the clock on; the director calls it once a frame.
    void advance(float seconds);
    /// Holds every sound, and lets go of the device, while the application is in the background. Afterwards the music
    /// is heard from where it was and looping effects from their start; the tails of other effects are not.
    void setSuspended(bool suspended);

    /// Replaces the current track. Answers false, with no music playing, when the file cannot be played.
    bool playMusic(const std::string& path, bool loop);
    /// The track stays loaded for a quick restart unless `releaseData` is set.
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    bool isMusicPlaying() const { return music_ && !music_->paused; }
    /// The track that is playing or paused.
    const std::optional<Voice>& music() const { return music_; }

    EffectId playEffect(const std::string& path, bool loop = false, float gain = 1);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    void stopEffect(EffectId id);
    void stopAllEffects();
    void preloadEffect(const std::string& path);
    /// Also stops the effect where it is playing.
    void unloadEffect(const std::string& path);
    /// The effects that are playing or paused, oldest first.
    std::vector<Voice> effects() const;

    /// Volumes run from 0 to 1 and start at 1; other values are clamped.
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

private:
    Mixer& mixer();
    void takeDevice();
    void releaseDevice();
    void soundMusic();
    void soundEffect(EffectId id);
    void setEffectPaused(EffectId id, bool paused);

    std::unique_ptr<Mixer> mixer_;
    std::optional<Voice> music_;
    std::map<EffectId, Voice> effects_;
    EffectId lastEffectId_ = 0;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    float musicStartSeconds_ = 0;  ///< where in its track the music sets in when it is next sounded
    bool wantsDevice_ = false;
    bool suspended_ = false;
};

/// The application's audio.
Audio& audio();
/// Stops and unloads every sound, closes the device and restores the volumes.
void resetAudio();

}  // namespace engine

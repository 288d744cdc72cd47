#pragma once

#include <map>
#include <string>

#include "core/singleton.h"

/// Plays the game's music and effects, named by their file in "sound/". Main thread only.
class SoundPlay : public Singleton<SoundPlay> {
public:
    /// Starts a track, unless it is the looping one that is playing already.
    /// With the music switched off, a looping track is only remembered.
    void playBGM(const std::string& name, bool loop);
    /// Restarts the remembered looping track.
    void playLastBGM();
    void stopBGM();
    void pauseBGM();
    /// Does nothing: paused music comes back by playBGM or playLastBGM.
    void resumeBGM() {}
    bool isBGM() const;
    float getBgmVolume() const;
    void setBGMVolume(float volume);
    /// The path of the remembered looping track, or the empty text.
    const std::string& getLastPlayedBGM() const { return lastPlayedBgm_; }

    /// Queues an effect for the end of the logic step. Repeating a name makes it louder instead of stacking voices.
    void playInstantEffect(const std::string& name, bool loop = false, float volume = kUsualVolume);
    /// The same for a name without its ".wav".
    void playInstantWav(const std::string& name, bool loop = false, float volume = kUsualVolume);
    /// Plays the first five queued effects by name and drops the rest. Call it once a logic step.
    void update(float dt);

    void preloadEffect(const std::string& name);
    void unloadEffect(const std::string& name);
    void stopEffect(int id);
    void pauseEffect(int id);
    void resumeEffect(int id);
    void stopAllEffect();
    float getEffectVolume() const;
    void setEffectVolume(float volume);
    /// Always false: effects are not followed once they have started.
    bool isEffect() const { return false; }

    // The switches govern later requests; setting one starts and stops nothing.
    bool getEffectSwitch() const { return effectSwitch_; }
    void setEffectSwitch(bool on) { effectSwitch_ = on; }
    bool getBGMSwitch() const { return bgmSwitch_; }
    void setBGMSwitch(bool on) { bgmSwitch_ = on; }

private:
    static constexpr float kUsualVolume = 0.5f;

    struct InstantEffect {
        int count = 0;
        bool loop = false;
        float volume = kUsualVolume;
    };

    std::string lastPlayedBgm_;
    std::map<std::string, InstantEffect> queuedEffects_;
    bool effectSwitch_ = true;
    bool bgmSwitch_ = true;
};

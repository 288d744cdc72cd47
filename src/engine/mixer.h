#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// SDL_mixer as `Audio` needs it: decodes sounds, tells their length and, given a device, makes them heard.
/// At most one exists at a time.
class Mixer {
public:
    /// A mixer that only decodes, or one on the sound device when that is wanted and there is one.
    explicit Mixer(bool wantsDevice);
    ~Mixer();

    bool isAudible() const { return audible_; }

    /// The loading functions answer the length in seconds, or nothing when the file is absent or damaged.
    std::optional<float> loadMusic(const std::string& path);
    void unloadMusic();
    void playMusic(bool loop, float startSeconds);
    /// How far into the track the music has been heard, in seconds.
    float musicPosition() const;
    void stopMusic();
    void setMusicPaused(bool paused);
    void setMusicVolume(float volume);

    std::optional<float> loadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    /// Plays a loaded effect under an id of the caller's choice.
    void playEffect(int id, const std::string& path, bool loop, float volume);
    void stopEffect(int id);
    void setEffectPaused(int id, bool paused);
    void setEffectVolume(int id, float volume);

private:
    struct Track;
    struct Sample;

    std::optional<int> channelOf(int id) const;

    bool audible_ = false;
    bool open_ = false;
    std::unique_ptr<Track> track_;
    std::map<std::string, std::unique_ptr<Sample>> samples_;
    std::map<int, int> effectOnChannel_;
};

}  // namespace engine

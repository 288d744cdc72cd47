#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/skeleton/animation.h"

namespace engine {

class Pose;

/// An animation on a track.
struct Playback {
    const Animation* animation = nullptr;
    bool loop = false;
    float time = 0;  ///< within the current pass; negative while a delay runs
    int passes = 0;
    size_t nextEvent = 0;
    bool finished = false;
};

/// Something that happened on a track while time moved on.
struct TrackNotice {
    enum class Kind {
        Event,
        Complete,  ///< one pass is over, looping or not
        End,       ///< a non-looping animation has played out and nothing is queued behind it
    };

    Kind kind;
    int track;
    const SkeletonEvent* event = nullptr;
    int passes = 0;
};

/// Plays animations on numbered tracks, the higher over the lower. The animations must outlive it.
class AnimationPlayer {
public:
    /// Replaces what the track plays and what is queued on it.
    const Playback& play(int track, const Animation& animation, bool loop);
    /// Starts `delay` seconds after the pass of the animation before it is over; on an idle track, from now.
    void enqueue(int track, const Animation& animation, bool loop, float delay);
    /// Null when the track is idle.
    const Playback* current(int track) const;

    /// Answers what happened instead of calling back, so that whoever reacts is free to change the tracks.
    std::vector<TrackNotice> advance(float seconds);
    /// Poses afresh from the setup pose. A finished animation leaves its last pose beneath the running ones.
    void apply(Pose& pose) const;

private:
    struct Track {
        Playback playback;
        std::deque<Playback> queue;
    };

    static void advanceTrack(int index, Track& track, float seconds, std::vector<TrackNotice>& notices);

    std::map<int, Track> tracks_;
};

}  // namespace engine

#include "engine/skeleton/animation_player.h"

#include <cmath>

#include "engine/skeleton/pose.h"

namespace engine {
namespace {

void collectDueEvents(int track, Playback& playback, std::vector<TrackNotice>& notices) {
    const auto& events = playback.animation->events;
    while (playback.nextEvent < events.size() && events[playback.nextEvent].time <= playback.time) {
        notices.push_back({TrackNotice::Kind::Event, track, &events[playback.nextEvent++]});
    }
}

}  // namespace

const Playback& AnimationPlayer::play(int track, const Animation& animation, bool loop) {
    tracks_[track] = {.playback = {&animation, loop}};
    return tracks_[track].playback;
}

void AnimationPlayer::enqueue(int track, const Animation& animation, bool loop, float delay) {
    const Playback playback{.animation = &animation, .loop = loop, .time = -delay};
    if (current(track)) {
        tracks_[track].queue.push_back(playback);
    } else {
        tracks_[track].playback = playback;
    }
}

const Playback* AnimationPlayer::current(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() || found->second.playback.finished ? nullptr : &found->second.playback;
}

std::vector<TrackNotice> AnimationPlayer::advance(float seconds) {
    std::vector<TrackNotice> notices;
    if (seconds <= 0) return notices;
    for (auto& [index, track] : tracks_) {
        if (!track.playback.finished) advanceTrack(index, track, seconds, notices);
    }
    return notices;
}

void AnimationPlayer::advanceTrack(int index, Track& track, float seconds, std::vector<TrackNotice>& notices) {
    Playback& playback = track.playback;
    const float duration = playback.animation->duration;
    playback.time += seconds;
    collectDueEvents(index, playback, notices);
    if (playback.time < duration) return;

    notices.push_back({.kind = TrackNotice::Kind::Complete, .track = index, .passes = ++playback.passes});
    if (!track.queue.empty()) {
        const float overrun = playback.time - duration;
        playback = track.queue.front();
        track.queue.pop_front();
        advanceTrack(index, track, overrun, notices);
    } else if (!playback.loop) {
        playback.finished = true;
        notices.push_back({TrackNotice::Kind::End, index});
    } else if (duration > 0) {
        playback.time = std::fmod(playback.time, duration);
        playback.nextEvent = 0;
        collectDueEvents(index, playback, notices);
    }
}

void AnimationPlayer::apply(Pose& pose) const {
    pose.reset();
    for (const bool finished : {true, false}) {
        for (const auto& [index, track] : tracks_) {
            if (track.playback.finished == finished) pose.apply(*track.playback.animation, track.playback.time);
        }
    }
    pose.updateWorld();
}

}  // namespace engine

/*
 * Holds the shared palette and sound names, so that screens answer alike. The names are bare file
 * names, and `play` hands them to the `SoundPlay` singleton.
 */
#pragma once

#include "engine/color.h"
#include "platform/sound_play.h"

// The colours and sounds with which screens answer the player.

inline constexpr engine::Color3B kSuccessColor{158, 223, 73};
inline constexpr engine::Color3B kRefusalColor{255, 56, 29};
// Also the colour of an upgrade row's level; at the last level "MAX" stands there in
// `kRefusalColor` instead.
inline constexpr engine::Color3B kNoticeColor{255, 204, 0};

namespace sound {

inline constexpr char kButton[] = "fx01.wav";
inline constexpr char kClose[] = "fx02.wav";
inline constexpr char kPurchase[] = "fx03.wav";
inline constexpr char kFusion[] = "fx04.wav";
inline constexpr char kLuckyFusion[] = "fx05.wav";
inline constexpr char kFood[] = "fx06.wav";
inline constexpr char kCollect[] = "fx08.wav";
inline constexpr char kReady[] = "fx09.wav";
inline constexpr char kDraw[] = "fx10.wav";
inline constexpr char kPat[] = "fx12.wav";
inline constexpr char kFound[] = "fx13.wav";

/// Once, at the usual volume.
inline void play(const char* effect) {
    SoundPlay::getInstance()->playInstantEffect(effect);
}

}  // namespace sound

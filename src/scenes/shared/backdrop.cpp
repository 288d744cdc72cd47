/*
 * Picks a landscape and a tune by lot and turns their numbers into resource names.
 */
#include "scenes/shared/backdrop.h"

#include "core/random.h"
#include "platform/sound_play.h"

namespace {

constexpr int kBackgroundCount = 8;
constexpr int kTrackCount = 7;

}  // namespace

int getRandomBackgroundIndex() {
    return vell_util::getRandomInt(1, kBackgroundCount);
}

std::string getBackgroundPicture(int index) {
    // The zero is fixed, which suits the single digits 1 to 8: 3 gives "common/ui_common_bg_03".
    return "common/ui_common_bg_0" + std::to_string(index);
}

void playRandomBgm() {
    SoundPlay::getInstance()->stopBGM();
    const int track = vell_util::getRandomInt(1, kTrackCount);
    SoundPlay::getInstance()->playBGM("bgm0" + std::to_string(track) + ".mp3", true);
}

/*
 * Sets the seen flag and saves the configuration before the five pages open, so leaving early
 * still counts as seen.
 */
#include "scenes/hotel/hotel_guide.h"

#include "progress/game_config_progress.h"
#include "save/save_sync.h"

namespace {

constexpr int kPageCount = 5;

}  // namespace

bool VLUiSceneHotelGuide::initialize() {
    PagedGuide::initialize();
    GameConfigProgress::getInstance()->setHotelGuide(true);
    ::save(SaveDataType::Configuration);
    openPages(kPageCount);
    return true;
}

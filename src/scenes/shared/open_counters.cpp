/*
 * Looks up the three scenes in turn and redraws those it finds; one that is not open is skipped.
 */
#include "scenes/shared/open_counters.h"

#include "scenes/hotel/hotel_scene.h"
#include "scenes/play/play_scene.h"
#include "scenes/stroll/stroll_scene.h"
#include "ui/ui_manager.h"

void redrawOpenCounters() {
    if (auto* yard = findScene<VLUiSceneBase>()) yard->redrawTopMoney();
    if (auto* hotel = findScene<VLUiSceneHotel>()) hotel->redrawTopMoney();
    if (auto* stroll = findScene<VLUiSceneStroll>()) stroll->redrawTopMoney();
}

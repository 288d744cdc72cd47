/*
 * Writes counters into labels: a count against its capacity, or the current balance of one kind of
 * money.
 */
#include "scenes/shared/counters.h"

#include "model/game_money.h"
#include "model/saturate.h"
#include "scenes/shared/feedback.h"

std::string occupancyText(int count, int capacity) {
    return std::to_string(count) + "/" + std::to_string(capacity);
}

void drawOccupancy(UiRef label, int count, double capacity) {
    label.text(occupancyText(count, saturatedCast<int>(capacity)));
    // Reaching the capacity already counts as full: 4 of 5 is green, 5 of 5 is red.
    label.textColor(count < capacity ? kSuccessColor : kRefusalColor);
}

void drawBalance(UiRef label, const std::string& moneyId) {
    label.amount(GameMoneyController::getInstance()->getCurrentValue(moneyId));
}

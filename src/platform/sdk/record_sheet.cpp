/*
 * Lays out rows symmetrically about the view's centre and runs the closing callback on dismissal.
 */
#include "platform/sdk/record_sheet.h"

#include <utility>

#include "platform/pending_request.h"

using engine::Vec2;

namespace {

constexpr Vec2 kCentre = engine::kViewSize.center();
constexpr Vec2 kTitleAt = kCentre + Vec2{0, 328};
constexpr Vec2 kFootnoteAt = kCentre + Vec2{0, -304};
constexpr float kRowPitchPoints = 104;
constexpr float kRowTitleLeft = 176;
constexpr float kRowValueRight = 546;

}  // namespace

RecordSheet::RecordSheet(const std::string& title, const std::vector<Row>& rows, std::function<void()> onClosed)
    : onClosed_(std::move(onClosed)) {
    addPicture("record_sheet", kCentre);
    addHeading(title, 34, kTitleAt);
    addText("Kept on this computer only.", 22, kFootnoteAt);

    // The first row sits half the column's height above the centre, so three rows start at +104,
    // then 0 and -104 points from it. The size becomes a float before 1 is taken off, so an empty
    // list cannot wrap round.
    float y = kCentre.y + kRowPitchPoints * (static_cast<float>(rows.size()) - 1) / 2;
    for (const Row& row : rows) {
        addRow(row, y);
        y -= kRowPitchPoints;
    }
}

void RecordSheet::addRow(const Row& row, float y) {
    addPicture(row.isEarned ? "record_earned" : "record_open", {kCentre.x, y});
    addText(row.title, 26, {kRowTitleLeft, y})->setAnchorPoint({0, 0.5f});
    addText(row.value, 24, {kRowValueRight, y})->setAnchorPoint({1, 0.5f});
}

void RecordSheet::onDismissRequested() {
    removeFromParent();
    // The exchange empties the member before the call, so a second dismissal would run nothing.
    callIfSet(std::exchange(onClosed_, nullptr));
}

/*
 * Alternates between waiting and showing, with the flag use telling which. While a box lies on the
 * field, the wait runs for the seconds the navigation upgrade gives; then the two arrows blink in
 * turn towards the box, and the wait begins again. Without a box both are hidden and the clocks
 * stand still.
 */
#include "scenes/stroll/navigator.h"

#include <algorithm>

#include "scenes/shared/tick.h"
#include "scenes/stroll/stroll_common.h"

namespace {

constexpr float kShowSeconds = 1.5f;
constexpr float kBlinkSeconds = 0.15f;
constexpr float kMaxRadiusPoints = 300;

}  // namespace

Navigator::Navigator(UiRef first, UiRef second) : naviArrow1(first), naviArrow2(second) {
    hide();
}

void Navigator::update(float dt, std::optional<engine::Vec2> box) {
    // Not an else of the branch below: a wait that ends here sets use, and the show begins in the
    // same frame.
    if (box && !use) updateNavi(dt);
    if (box && use) {
        updateNaviActive(dt, *box);
    } else {
        hide();
    }
}

void Navigator::hide() const {
    naviArrow1.hide();
    naviArrow2.hide();
}

void Navigator::updateNavi(float dt) {
    use = tick(waitDt, static_cast<float>(strollValue(StrollUpgradeType::navigation)), dt);
}

void Navigator::updateNaviActive(float dt, engine::Vec2 box) {
    if (tick(useDt, kShowSeconds, dt)) {
        use = false;
        hide();
    } else {
        setNaviPosition(box);
    }
    if (tick(toggleDt, kBlinkSeconds, dt)) {
        toggle = !toggle;
        naviArrow1.show(toggle);
        naviArrow2.show(!toggle);
    }
}

void Navigator::setNaviPosition(engine::Vec2 box) const {
    const engine::Vec2 way = box - kPackCenter;
    // Keeps the arrow within 300 points of the pack. A box 600 points away puts it halfway there;
    // one 150 points away divides by 300 instead, which leaves the arrow on the box. The maximum
    // also avoids a division by zero.
    const engine::Vec2 place = kPackCenter + way * kMaxRadiusPoints / std::max(way.length(), kMaxRadiusPoints);
    naviArrow1.position(place);
    naviArrow2.position(place);
}

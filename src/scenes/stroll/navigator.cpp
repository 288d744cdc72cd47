#include "scenes/stroll/navigator.h"

#include <algorithm>

#include "scenes/stroll/stroll_common.h"

namespace {

constexpr float kShowSeconds = 1.5f;
constexpr float kBlinkSeconds = 0.15f;
constexpr float kMaxRadiusPoints = 300;

}  // namespace

Navigator::Navigator(UiRef naviArrow1, UiRef naviArrow2) : naviArrow1_(naviArrow1), naviArrow2_(naviArrow2) {
    hide();
}

void Navigator::update(float dt, std::optional<engine::Vec2> box) {
    if (box && !use_) updateNavi(dt);
    if (box && use_) {
        updateNaviActive(dt, *box);
    } else {
        hide();
    }
}

void Navigator::hide() const {
    naviArrow1_.hide();
    naviArrow2_.hide();
}

void Navigator::updateNavi(float dt) {
    use_ = tick(waitDt_, static_cast<float>(strollValue(StrollUpgradeType::navigation)), dt);
}

void Navigator::updateNaviActive(float dt, engine::Vec2 box) {
    if (tick(useDt_, kShowSeconds, dt)) {
        use_ = false;
        hide();
    } else {
        setNaviPosition(box);
    }
    if (tick(toggleDt_, kBlinkSeconds, dt)) {
        toggle_ = !toggle_;
        naviArrow1_.show(toggle_);
        naviArrow2_.show(!toggle_);
    }
}

void Navigator::setNaviPosition(engine::Vec2 box) const {
    const engine::Vec2 way = box - kPackCenter;
    const engine::Vec2 place = kPackCenter + way * kMaxRadiusPoints / std::max(way.length(), kMaxRadiusPoints);
    naviArrow1_.position(place);
    naviArrow2_.position(place);
}

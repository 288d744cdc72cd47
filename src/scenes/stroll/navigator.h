#pragma once

#include <optional>

#include "ui/ui_ref.h"

/// The blinking hint that now and then shows the way to the box.
class Navigator {
public:
    /// Hidden, and at the start of its wait. The two pictures count in screen points, and show in turn.
    Navigator(UiRef first = {}, UiRef second = {});

    /// One frame of a walk, with the place of the box if one lies on the field.
    void update(float dt, std::optional<engine::Vec2> box);
    void hide() const;

private:
    void updateNavi(float dt);
    void updateNaviActive(float dt, engine::Vec2 box);
    void setNaviPosition(engine::Vec2 box) const;

    UiRef naviArrow1;
    UiRef naviArrow2;
    bool use = false;
    bool toggle = false;
    float toggleDt = 0;
    float useDt = 0;
    float waitDt = 0;
};

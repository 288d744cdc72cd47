#pragma once

#include <cstdint>
#include <functional>

#include "core/property.h"
#include "engine/scroll_view.h"

class ScrollAdvance;

class ScrollAdvanceDelegate {
public:
    virtual ~ScrollAdvanceDelegate() = default;

    virtual void scrollViewDidScroll(ScrollAdvance*) {}
    virtual void scrollViewDidZoom(ScrollAdvance*) {}
    virtual void scrollTouchBegan(ScrollAdvance*) {}
    virtual void scrollTouchEnded(ScrollAdvance*) {}
};

/// The view behind a scroll-view object, which feeds it its touches. It also tells a quick swipe from a drag.
class ScrollAdvance : public engine::ScrollView {
public:
    /// The way the finger went.
    enum class Swipe { None = 0, Right = 1, Left = 2, Down = 3, Up = 4 };

    /// Borrowed; may be null.
    PROPERTY(ScrollAdvanceDelegate*, Delegate);
    /// How many children the owner laid out last.
    PROPERTY(int, ViewChildrenCount);

    bool init() override;
    std::string getDebugDescription() const;

    using ScrollView::setContentOffset;
    /// `completion` may be empty. Unless animated, it runs at once.
    void setContentOffset(engine::Vec2 offset, bool animated, float seconds, std::function<void()> completion);
    void setContentOffsetInDuration(engine::Vec2 offset, float seconds, std::function<void()> completion);
    void stopDeaccelerateScrolling() { stopFling(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled() { cancelDrag(); }
    void resetTouch() { cancelDrag(); }
    Swipe isLastTouchSwiped() const;

    void scrollViewDidScroll();
    void scrollViewDidZoom();

protected:
    void onScrolled() override;

private:
    struct TouchMark {
        engine::Vec2 point;
        std::int64_t milliseconds = 0;
    };

    void startSwipe(const engine::Touch& touch);
    void endSwipe(const engine::Touch& touch);

    TouchMark swipeStart_;
    TouchMark swipeEnd_;
};

#pragma once

#include "engine/input.h"
#include "engine/layer.h"

namespace engine {

enum class ScrollDirection { Horizontal = 0, Vertical = 1, Both = 2 };

/// A window, placed by its lower-left corner, onto a larger container that is dragged, flung or moved by the mouse
/// wheel. What is to scroll goes into `getContainer()`. The content offset is the container's position: (0, 0) shows
/// its lower-left corner. The view takes no touch by itself: call `listenToTouches` or feed it the touches.
class ScrollView : public Layer {
public:
    ScrollView();

    Node* getContainer() const { return container_; }

    Size getViewSize() const { return Node::getContentSize(); }
    void setViewSize(Size size) { Node::setContentSize(size); }
    /// The window in world points.
    Rect getViewRect() const;
    /// The container's size.
    Size getContentSize() const override { return container_->getContentSize(); }
    void setContentSize(Size size) override { container_->setContentSize(size); }

    void setDirection(ScrollDirection direction) { direction_ = direction; }
    /// Whether the content can be pulled past its ends, and springs back. On at first.
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }

    Vec2 getContentOffset() const { return container_->getPosition(); }
    /// The least offset; the greatest is (0, 0).
    Vec2 getMinOffset() const;
    /// Unless animated, the offset of a view that does not bounce is kept within its range.
    void setContentOffset(Vec2 offset, bool animated = false);
    /// Glides to the offset, with `onScrolled` every frame, and then calls `completion`. It replaces an earlier glide,
    /// whose completion still runs, at once.
    void scrollTo(Vec2 offset, float seconds, std::function<void()> completion = {});
    /// Stops a fling where it is.
    void stopFling();

    void listenToTouches();
    /// Starts a drag, unless the view is hidden, the touch lies outside it or the last drag has not ended.
    virtual bool onTouchBegan(const Touch& touch);
    /// The content follows once the touch has moved 7 points (7/160 inch), and at 0.35 of its pace past an end.
    virtual void onTouchMoved(const Touch& touch);
    /// Flings the content if the touch had moved.
    virtual void onTouchEnded(const Touch& touch);
    /// Forgets the touch without a fling.
    void cancelDrag();
    bool isDragging() const { return dragging_; }

    /// The wheel, and the touches that it listens to, move the view only while the filter, if there is one, answers
    /// true.
    void setInputFilter(std::function<bool()> filter) { inputFilter_ = std::move(filter); }
    /// Called whenever the offset has changed, by whatever means.
    void setScrollCallback(std::function<void()> callback) { scrollCallback_ = std::move(callback); }

protected:
    /// Runs the scroll callback.
    virtual void onScrolled();
    bool onWheel(Vec2 worldPoint, float notches) override;

private:
    bool takesInput() const { return !inputFilter_ || inputFilter_(); }
    Vec2 clamped(Vec2 offset) const;
    Vec2 alongDirection(Vec2 move) const;
    void moveContainer(Vec2 offset);
    void stepFling();
    void springBack();
    void endGlide();

    Node* container_;
    ScrollDirection direction_ = ScrollDirection::Both;
    bool bounceable_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Vec2 touchPoint_;
    Vec2 velocity_;  ///< In points a frame.
    Vec2 draggedThisFrame_;
    std::function<void()> glideCompletion_;
    std::function<bool()> inputFilter_;
    std::function<void()> scrollCallback_;
};

}  // namespace engine

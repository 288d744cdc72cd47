// Scroll views and their bars.

#include <algorithm>

#include "nodes/layer_color_advance.h"
#include "ui/scroll_advance.h"
#include "ui/ui_manager.h"

using engine::ScrollDirection;
using engine::Size;
using engine::Vec2;

namespace {

// After the press ends, the bar stays for 0.5 seconds and then fades for 0.3, so it is gone after
// about 0.8 seconds.
constexpr float kBarLingerSeconds = 0.5f;
constexpr float kBarFadeSeconds = 0.3f;

/// The smallest upright box around both.
engine::Rect enclosing(const engine::Rect& a, const engine::Rect& b) {
    // Boxes from (0, 0) to (10, 10) and from (-5, 4) to (3, 20) give the origin (-5, 0) and the
    // size 15 by 20.
    const Vec2 least{std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY())};
    return {least, {std::max(a.maxX(), b.maxX()) - least.x, std::max(a.maxY(), b.maxY()) - least.y}};
}

/// From 0 to 1; 0 when there is no way to go.
float shareOf(float done, float way) {
    // The test also keeps a zero way from being divided by. 50 of 200 gives 0.25, and going past
    // either end is clamped.
    return way > 0 ? std::clamp(done / way, 0.0f, 1.0f) : 0;
}

}  // namespace

void VLUiObject::buildScrollView() {
    auto* view = engine::create<ScrollAdvance>();
    view->setDirection(static_cast<ScrollDirection>(data_.scrollviewDirection));
    view->setViewSize(data_.boxSize);
    view->setContentSize(data_.boxSize);
    view->setBounceable(data_.scrollBounceable);
    // The children hang on this extra node and not on the container. refreshScrollview() can then
    // shift them together, while the container's own position is left to scrolling. The tag is the
    // same as the display child's, but under another parent, so the two do not clash.
    view->getContainer()->addChild(VellNode::create(), 0, kDisplayTag);
    view->setScrollCallback([this] { followScroll(); });
    // Asked anew each time, so a view stops taking input as soon as another scene is on top.
    view->setInputFilter([this] { return uiManager().isAcceptingTouches() && uiManager().getTopScene() == scene_; });
    setDisplay(view);
}

void VLUiObject::buildScrollBar() {
    // The bar starts out invisible; updateScrollBarFade() shows it while its owner is pressed.
    setOpacity(0);
    // The holder is what moves along the track, while the colour box inside it is what changes
    // size. barLayer() therefore looks one level below the display child.
    VellNode* holder = VellNode::create();
    holder->addChild(createColorBox(), 0, kDisplayTag);
    setDisplay(holder);
}

ScrollAdvance* VLUiObject::getScrollAdvance() const {
    return getChildByTag<ScrollAdvance>(kDisplayTag);
}

engine::Node* VLUiObject::scrollContent() const {
    const ScrollAdvance* view = getScrollAdvance();
    return view ? view->getContainer()->getChildByTag(kDisplayTag) : nullptr;
}

void VLUiObject::addScrollViewChild(VLUiObject* child) {
    Node* content = scrollContent();
    if (!content || !child) return;
    content->addChild(child);
    // Besides storing the link, this places the child again, now relative to the view.
    child->setScrollView(this);
}

VLUiObject* VLUiObject::getScrollViewChild(const std::string& name) const {
    const Node* content = scrollContent();
    return content ? content->getChildByName<VLUiObject>(name) : nullptr;
}

void VLUiObject::setScrollView(VLUiObject* scrollView) {
    // The link is weak and does not keep the view alive. Clearing it leaves the child where it is
    // until its position is next refreshed.
    scrollView_ = scrollView;
    if (scrollView) refreshPosition();
}

VLUiObject* VLUiObject::getScrollView() const {
    if (scrollView_) return scrollView_.get();
    // An object inside a group has no direct link, so its ancestors are searched. The search
    // starts at the parent, so a scroll view never finds itself.
    VLUiObject* ancestor = getParentObject();
    while (ancestor && ancestor->getObjectType() != VLUiObjectType::ScrollView) ancestor = ancestor->getParentObject();
    return ancestor;
}

VLUiObject* VLUiObject::getParentObject() const {
    for (Node* node = getParent(); node; node = node->getParent()) {
        // The container and content nodes of a scroll view lie between it and its children but are
        // not objects, so the cast passes over them.
        if (auto* object = dynamic_cast<VLUiObject*>(node)) return object;
    }
    return nullptr;
}

engine::Rect VLUiObject::layoutBox() const {
    // Groups and parents have no display child to measure, so their box comes from the record and
    // is scaled by the object itself. For the others the display child gives both size and scale,
    // and without one the box is empty.
    const bool isBox = data_.objectType == VLUiObjectType::Group || data_.objectType == VLUiObjectType::Parent;
    Size size;
    if (const Node* measured = isBox ? this : display()) {
        const Size unscaled = isBox ? data_.boxSize : measured->getContentSize();
        size = {unscaled.width * measured->getScaleX(), unscaled.height * measured->getScaleY()};
    }
    return {vell_graphics::getAnchorToPosition(getPosition(), size, data_.anchor), size};
}

void VLUiObject::refreshScrollview(bool resetOffset) {
    Node* content = scrollContent();
    if (!content) return;
    engine::Rect contentBounds;
    int count = 0;
    for (Node* node : content->getChildren()) {
        const auto* child = dynamic_cast<VLUiObject*>(node);
        // Hidden and fully transparent children take no room and are not counted. Showing or
        // hiding one therefore changes the count, which makes the view give up its place below.
        if (!child || child->getOpacity() == 0 || !child->isVisible()) continue;
        contentBounds = enclosing(contentBounds, child->layoutBox());
        ++count;
    }

    ScrollAdvance* view = getScrollAdvance();
    // The content is never smaller than the view, so the way left to scroll cannot be negative.
    view->setContentSize({std::max(data_.boxSize.width, contentBounds.size.width),
                          std::max(data_.boxSize.height, contentBounds.size.height)});
    const bool keepsPlace = !resetOffset && count == view->getViewChildrenCount();
    if (!keepsPlace && data_.anchor == Anchor::LeftBottom) {
        // Rows run downward past the view's foot. Lift them into the container, and lower that to show the first.
        content->setPosition(-contentBounds.origin);
        // For a view 100 high with rows from -200 up to 100, the bounds are 300 high with their
        // foot at -200. The content moves up by 200 and the offset becomes -200, which puts the
        // top row at the view's top.
        view->setContentOffset(contentBounds.origin);
    }
    view->setViewChildrenCount(count);
    // The size goes first, because followScroll() places the bar by the room its new length
    // leaves.
    if (scrollBar_) scrollBar_->refreshScrollBarSize();
    followScroll();
}

void VLUiObject::followScroll() {
    if (scrollBar_) scrollBar_->refreshScrollBarPosition();
}

ScrollAdvance* VLUiObject::barOwner() const {
    // The bar must be a direct child of the scroll view object. Inside the content its parent
    // would be a plain node, and this would answer null.
    const auto* parent = dynamic_cast<VLUiObject*>(getParent());
    return parent ? parent->getScrollAdvance() : nullptr;
}

LayerColorAdvance* VLUiObject::barLayer() const {
    const Node* holder = display();
    return holder ? holder->getChildByTag<LayerColorAdvance>(kDisplayTag) : nullptr;
}

void VLUiObject::refreshScrollBarSize() {
    const ScrollAdvance* view = barOwner();
    LayerColorAdvance* bar = barLayer();
    if (!view || !bar) return;
    // The bar takes the share of its track that the view takes of the content: a track of 200, a
    // view of 100 and content of 400 give a bar of 50. The other side keeps the full box.
    const auto [width, height] = data_.boxSize;
    const auto direction = static_cast<ScrollDirection>(data_.scrollviewDirection);
    if (direction == ScrollDirection::Horizontal) {
        bar->setSize({width * shareOf(view->getViewSize().width, view->getContentSize().width), height});
    } else if (direction == ScrollDirection::Vertical) {
        bar->setSize({width, height * shareOf(view->getViewSize().height, view->getContentSize().height)});
    }
}

void VLUiObject::refreshScrollBarPosition() {
    const ScrollAdvance* view = barOwner();
    const LayerColorAdvance* bar = barLayer();
    if (!view || !bar || data_.scrollviewSubDirection != 0) return;
    const Vec2 travel{data_.boxSize.width - bar->getContentSize().width,
                      data_.boxSize.height - bar->getContentSize().height};
    const Vec2 way{view->getContentSize().width - view->getViewSize().width,
                   view->getContentSize().height - view->getViewSize().height};
    const Vec2 offset = view->getContentOffset();
    // The bar starts at the left or the top of its box, wherever the box is anchored.
    const Vec2 anchor = vell_graphics::getAnchorToAnchorPoint(data_.anchor);
    const auto direction = static_cast<ScrollDirection>(data_.scrollviewDirection);
    if (direction == ScrollDirection::Horizontal) {
        // The offset runs from 0 down to minus the way. With a track of 200, a bar of 50 and a
        // centre anchor, the position goes from -75 to 75.
        display()->setPositionX(travel.x * (shareOf(-offset.x, way.x) - anchor.x));
    } else if (direction == ScrollDirection::Vertical) {
        // Vertically the offset is minus the way at the top and 0 at the foot, so the share counts
        // down from the top. With the same numbers the position goes from 75 to -75.
        display()->setPositionY(travel.y * (1 - anchor.y - shareOf(way.y + offset.y, way.y)));
    }
}

void VLUiObject::updateScrollBarFade() {
    using namespace engine::actions;
    const auto* owner = dynamic_cast<VLUiObject*>(getParent());
    if (!owner) {
        setOpacity(0);
    } else if (owner->getPressed()) {
        stopAllActions();
        // Set on every frame of the press, after stopping a fade that may be under way, so the bar
        // returns at full strength.
        setOpacity(255);
    } else if (getOpacity() != 0 && getRunningActionCount() == 0) {
        runAction(sequence({delay(kBarLingerSeconds), fadeOut(kBarFadeSeconds)}));
    }
}

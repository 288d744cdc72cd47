/*
 * Touches and wheel turns are fed straight into the input object, and the tests read back the
 * content offset of one vertical scroll view. The content is 800 taller than the view, so the
 * offset rests between -800, its top end, and 0, its bottom end, and starts halfway. Glides,
 * flings and the spring at the ends need frames to pass, so those tests wait or step between input
 * and check.
 */
#include "engine/scroll_view.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// A vertical view of 200 by 200 at the origin, in the middle of content 1000 tall.
class ScrollingTest : public EngineTest {
protected:
    ScrollingTest() {
        view->setViewSize({200, 200});
        view->setContentSize({200, 1000});
        view->setDirection(ScrollDirection::Vertical);
        view->setContentOffset({0, -400});
        view->listenToTouches();
    }

    float offset() const { return view->getContentOffset().y; }

    ScrollView* view = show(make<ScrollView>());
    Input& input = director().input();
};

TEST_F(ScrollingTest, ContentFollowsPastTheThresholdWithoutAJumpAndRestsIfTheTouchRested) {
    input.beginTouch({0, {100, 100}});
    // The sideways 50 does not count for a vertical view.
    input.moveTouch({0, {150, 106}});
    input.moveTouch({0, {150, 110}});
    EXPECT_EQ(offset(), -400);
    // The first 10 points of travel are used up by the threshold and not made good later, so the
    // content moves by 140 - 110 = 30 and does not jump.
    input.moveTouch({0, {190, 140}});
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -370}));
    // The pause before release lets the earlier speed lapse; without it the content would glide on
    // after the touch ends.
    wait(0.3f);
    input.endTouch({0, {190, 140}});
    wait(1);
    EXPECT_NEAR(offset(), -370, 0.01);
}

TEST_F(ScrollingTest, AFlingRunsOnAndSlowsToRest) {
    drag({100, 150}, {100, 50});
    const float released = offset();
    wait(2);
    const float rested = offset();
    EXPECT_LT(rested, released - 100);
    wait(1);
    // Compared exactly: the fling has to stop, not creep on by ever smaller amounts.
    EXPECT_EQ(offset(), rested);
}

TEST_F(ScrollingTest, PastAnEndTheContentResistsAndSpringsBackUnlessBouncingIsOff) {
    for (const bool bounceable : {true, false}) {
        view->setBounceable(bounceable);
        view->setContentOffset({});
        input.beginTouch({0, {100, 10}});
        for (const float y : {20.f, 30.f, 130.f}) input.moveTouch({0, {100, y}});
        // Offset 0 is already an end. The finger travels 120 in all, but the content gives way by
        // just 45, or not at all without bouncing.
        EXPECT_FLOAT_EQ(offset(), bounceable ? 45 : 0);
        input.endTouch({0, {100, 130}});
        wait(1);
        EXPECT_EQ(offset(), 0);
    }
}

TEST_F(ScrollingTest, AGlideReportsEveryFrameAndItsCompletionRunsEvenIfItIsReplaced) {
    int reports = 0;
    std::string completed;
    view->setScrollCallback([&] { ++reports; });
    view->scrollTo({0, -800}, 1, [&] { completed += "a"; });
    // Replaces the first glide before it has run a frame. Its completion still runs, ahead of the
    // second one's, so code waiting for it is not left hanging.
    view->scrollTo({}, 0.25f, [&] { completed += "b"; });
    // Half of the 0.25 seconds brings the offset halfway from -400 to 0. The glide takes two
    // frames, and the later steps add no reports.
    director().step(0.125f);
    EXPECT_EQ(offset(), -200);
    director().step(0.125f);
    step(5);
    EXPECT_EQ(std::tuple(offset(), reports, completed), std::tuple(0.f, 2, "ab"));
}

TEST_F(ScrollingTest, TheWheelMovesTheViewUnderThePointerUnlessAVeilCoversIt) {
    input.turnWheel({300, 100}, 1);
    EXPECT_EQ(offset(), -400);
    input.turnWheel({100, 100}, 100);
    // A hundred notches stop at the end of the range; the wheel does not push the content past it
    // as a finger can.
    EXPECT_EQ(offset(), -800);
    show(make<ColorLayer>(Color4B{0, 0, 0, 150}, kViewSize));
    input.turnWheel({100, 100}, -1);
    EXPECT_EQ(offset(), -800);
}

TEST_F(ScrollingTest, ATouchStaysWithTheNewestListenerThatTookItAndAlwaysEnds) {
    std::string heard;
    input.listen(show(make<Node>()), {.touchBegan = [](const Touch& touch) { return touch.location.x < 50; },
                                      .touchMoved = [&](const Touch&) { heard += "m"; },
                                      .touchEnded = [&](const Touch&) { heard += "e"; }});
    input.beginTouch({0, {10, 100}});
    input.moveTouch({0, {100, 100}});
    EXPECT_FALSE(view->isDragging());
    // Begins a touch whose number is still in use. The old one is ended first, which gives the
    // "e", and as this listener refuses x = 100 the new touch passes on to the view.
    input.beginTouch({0, {100, 100}});
    input.moveTouch({0, {100, 120}});
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(heard, "me");
}

// Row n covers the heights from 100n to 100n + 100. An offset of -450 shows 450 to 650, which cuts
// rows 4 to 6. The mark is a child of the row and has no culling box, so its absence proves that
// the whole subtree was skipped.
TEST_F(ScrollingTest, AFrameSkipsTheRowsWhoseBoxesLieOutsideTheWindowWithAllThatTheyHold) {
    std::vector<int> drawn;
    for (int number = 0; number < 10; ++number) {
        Node* row = make<Node>();
        row->setPosition({0, 100.f * number});
        row->setCullingBox(Rect{{0, 0}, {200, 100}});
        row->addChild(drawnMark(drawn, number));
        view->getContainer()->addChild(row);
    }
    const auto frame = [&] {
        drawn.clear();
        drawFrame();
        return drawn;
    };

    view->setContentOffset({0, -450});
    EXPECT_THAT(frame(), ElementsAre(4, 5, 6));
    view->setContentOffset({0, -810});
    EXPECT_THAT(frame(), ElementsAre(8, 9));
    // A node without a culling box is drawn wherever it lies, so row 9 shows up far outside the
    // window.
    view->getContainer()->getChildren()[9]->setCullingBox(std::nullopt);
    view->setContentOffset({0, -50});
    EXPECT_THAT(frame(), ElementsAre(0, 1, 2, 9));
}

}  // namespace

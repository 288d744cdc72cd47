/*
 * Checks the arithmetic of anchors and screen fitting with plain numbers, and then the nodes and
 * helpers built on it in a running scene. The scene tests show a node, let steps pass or change
 * it, and read back pixels or node state.
 */
#include "nodes/graphics.h"
#include "nodes/layer_color_advance.h"
#include "nodes/node_helpers.h"
#include "support/engine_fixture.h"

using namespace vell_graphics;
using engine::Vec2;

namespace {

class GraphicsTest : public EngineTest {};

TEST(AnchorTest, PlacesBoxes) {
    // The result is the lower left corner of the box. For anchor 5 the position is the centre, so
    // the corner is (100 - 20, 100 - 10) = (80, 90). The values 0 and 10 give the position itself.
    const std::pair<int, Vec2> corners[] = {{1, {100, 80}}, {3, {60, 80}},   {5, {80, 90}},
                                            {8, {80, 100}}, {0, {100, 100}}, {10, {100, 100}}};
    for (const auto& [anchor, corner] : corners) {
        EXPECT_EQ(getAnchorToPosition({100, 100}, {40, 20}, Anchor(anchor)), corner) << anchor;
    }
    // Here 0 gives the upper left point, unlike in the placing above.
    EXPECT_EQ(getAnchorToAnchorPoint(Anchor(0)), (Vec2{0, 1}));
    EXPECT_EQ(getAnchorPointToAnchor({1, 0.5f}), Anchor::Right);
    // A point that matches no anchor gives the lower left one.
    EXPECT_EQ(getAnchorPointToAnchor({0.25f, 0.5f}), Anchor::LeftBottom);
    // The box spans 80 to 120 and 90 to 110, and its edge counts as inside.
    EXPECT_TRUE(isTouchRect({{100, 100}, {40, 20}}, {120, 110}, Anchor::Center));
    EXPECT_FALSE(isTouchRect({{100, 100}, {40, 20}}, {120.5f, 110}, Anchor::Center));
}

TEST(AnchorTest, MeasuresTheLetterBox) {
    EXPECT_EQ(getScreenDifference({1280, 2272}), (Vec2{0, 0}));
    // The layout is 640 by 1136 points. A width of 1080 gives a scale of 1.6875, so the height is
    // 1280 points and (1280 - 1136) / 2 = 72 are left over at each end.
    EXPECT_EQ(getScreenDifference({1080, 2160}), (Vec2{0, 72}));
    EXPECT_EQ(getScreenScale({1600, 2272}), (Vec2{1.25f, 1}));
    EXPECT_EQ(getScreenAnchorPosition({10, -10}, Anchor::RightTop, true, {1600, 2272}), (Vec2{730, 1126}));
    EXPECT_EQ(getScreenAnchorPosition({10, -10}, Anchor::RightTop, false, {1600, 2272}), (Vec2{650, 1126}));
    EXPECT_EQ(getScreenAnchorPosition({}, Anchor::Bottom, true, {1080, 2160}), (Vec2{320, -72}));
}

TEST_F(GraphicsTest, AColourLayerResizesAboutItsAnchor) {
    // The pixel below is pure red, so an opacity of 511 has to act as full and the colour's own
    // alpha of 9 must not count.
    auto* layer = show(LayerColorAdvance::create({0, 100}, {50, 40}, {255, 0, 0, 9}, Anchor::LeftTop, 256 + 255));
    EXPECT_EQ(layer->getPosition(), (Vec2{0, 60}));
    layer->setSize({50, 20});
    // The top edge stays at 100, so the layer now covers 80 to 100. Resizing from the lower left
    // would have covered 60 to 80.
    EXPECT_EQ(pixelAt(10, 99), (engine::Color3B{255, 0, 0}));
    EXPECT_NE(pixelAt(10, 79), (engine::Color3B{255, 0, 0}));
}

TEST_F(GraphicsTest, AMovieHidesItsParentAndLeaves) {
    VellNode* parent = show(VellNode::create());
    playMovie(parent, "intro.mp4", true);
    EXPECT_EQ(parent->getChildCount(), 1);
    step(2);
    EXPECT_FALSE(parent->isVisible());
    EXPECT_EQ(parent->getChildCount(), 0);
}

TEST_F(GraphicsTest, HelpersLookUpAndDownTheTree) {
    VellNode* parent = show(VellNode::create());
    VellNode* child = VellNode::create();
    parent->addChild(child);
    scene()->setScaleY(3);
    parent->setScaleY(0.5f);
    child->setScaleY(2);
    scene()->setVisible(false);
    // The scales multiply up the tree: 2 × 0.5 × 3 = 3.
    EXPECT_EQ(vell_util::isRealScaleY(child), 3);
    EXPECT_FALSE(vell_util::isRealVisible(child));

    vell_util::pauseAll(scene());
    EXPECT_TRUE(child->isPaused());
    vell_util::resumeAll(parent);
    EXPECT_FALSE(child->isPaused());
    EXPECT_EQ(vell_util::Mat4ToString({1, 0.5f}), "1,\t0.5,\t0,\t0\n0,\t0,\t0,\t0\n0,\t0,\t0,\t0\n0,\t0,\t0,\t0\n");
}

}  // namespace

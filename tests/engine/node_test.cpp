/*
 * Each engine test builds nodes, hangs them under the running scene with show(), advances frames
 * with step(), and then checks weak handles, live counts or a string that callbacks appended to.
 * The scene is itself a node, so a live count of 1 means that the nodes of the test are gone.
 * Objects made with make() depend on the end of a frame for their release, which is why a step
 * comes before the checks for destruction. The frame clock test at the end needs no engine and
 * passes in its own points in time.
 */
#include <thread>

#include "engine/application.h"
#include "engine/frame_clock.h"
#include "engine/layer.h"
#include "engine/main_thread.h"
#include "engine/missing.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class NodeTest : public EngineTest {};

// Schedules itself on construction, so it ticks once it is in the running scene, and hands each
// update to the callback.
struct Ticker : Node {
    explicit Ticker(std::function<void()> onTick, int priority = 0) : tick(std::move(onTick)) {
        scheduleUpdate(priority);
    }
    void update(float) override { tick(); }

    std::function<void()> tick;
};

TEST_F(NodeTest, ANodeLivesUntilTheFrameEndsUnlessAParentTakesIt) {
    const Weak<Node> orphan = make<Node>();
    const Weak<Node> child = show(make<Node>());
    EXPECT_TRUE(orphan);
    step();
    EXPECT_FALSE(orphan);
    ASSERT_TRUE(child);

    // Removal drops the parent's hold but not the object at once; the handle stays valid until the
    // next frame ends.
    child->removeFromParent();
    EXPECT_TRUE(child);
    step();
    EXPECT_FALSE(child);
    EXPECT_EQ(Node::liveCount(), 1);
}

TEST_F(NodeTest, ANodeThatLivesByOtherMeansLeavesItsParentWhenDestroyed) {
    int ticks = 0;
    {
        // This node lives on the stack, so the scope ends its life while the scene still lists it.
        // Its destructor has to take it out of the scene and the update schedule and let its own
        // child go, or the second step would reach a dead object.
        Ticker local([&] { ++ticks; });
        show(&local)->addChild(make<Node>());
        step();
    }
    step();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(scene()->getChildCount(), 0);
    EXPECT_EQ(Node::liveCount(), 1);
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrivalAndFoundAmongDirectChildrenOnly) {
    Node *a = make<Node>(), *b = make<Sprite>(), *c = make<Node>();
    scene()->addChild(a, 5, "a");
    scene()->addChild(b, -1, 7);
    scene()->addChild(c, 5);
    c->addChild(make<Node>(), 0, "grandchild");
    EXPECT_THAT(scene()->getChildren(), ElementsAre(b, a, c));
    // Among equal z values the order of arrival counts, not the moment of the change: b came
    // second, so it lands between a and c.
    b->setZOrder(5);
    EXPECT_THAT(scene()->getChildren(), ElementsAre(a, b, c));

    EXPECT_EQ(scene()->getChildByName("a"), a);
    EXPECT_EQ(scene()->getChildByTag<Sprite>(7), b);
    // The typed lookup gives null when the name matches but the type does not; a is a plain node.
    EXPECT_EQ(scene()->getChildByName<Sprite>("a"), nullptr);
    EXPECT_EQ(scene()->getChildByName("grandchild"), nullptr);
}

TEST_F(NodeTest, TransformsFollowAnchorScaleAndClockwiseRotationBothWays) {
    Node* parent = show(make<Node>());
    parent->setPosition(100, 200);
    parent->setScale(2);
    Node* child = make<Node>();
    parent->addChild(child);
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 0);
    child->setRotation(90);

    // From the anchor at (20, 10) the point lies at (20, 0), and a clockwise quarter turn makes
    // that (0, -20). Adding the position gives (10, -20), the parent's scale makes it (20, -40),
    // and its position brings it to (120, 160).
    EXPECT_LT(child->toWorld({40, 10}).distance({120, 160}), 1e-3);
    EXPECT_LT(child->toLocal({120, 160}).distance({40, 10}), 1e-3);
    EXPECT_LT(child->getBoundingBox().origin.distance({0, -20}), 1e-3);

    Node* layer = show(make<ColorLayer>(Color4B{}, Size{100, 100}));
    layer->setScale(0.5f);
    // The layer shrinks about its middle, (50, 50), although its position is the origin, so 25 is
    // left free on each side.
    EXPECT_EQ(layer->getBoundingBox(), (Rect{{25, 25}, {50, 50}}));
}

// The callbacks are registered in nearly the reverse of the expected order, so the result shows
// the phases of a frame and not the order of registration.
TEST_F(NodeTest, AFrameRunsActionsThenUpdatesByPriorityThenKeyedCallsThenTheQueue) {
    std::string order;
    runOnMainThread([&] { order += "q"; });
    scene()->schedule("key", [&](float) { order += "x"; });
    // A second call under the same key replaces the first, so "x" is not heard.
    scene()->schedule("key", [&](float) { order += "k"; });
    show(make<Ticker>([&] { order += "3"; }, 10000));
    // Hiding a node does not stop its updates, whereas pausing it, or leaving it outside the
    // scene, does.
    show(make<Ticker>([&] { order += "1"; }))->setVisible(false);
    show(make<Ticker>([&] { order += "2"; }));
    show(make<Ticker>([&] { order += "p"; }))->pause();
    make<Ticker>([&] { order += "outside"; });
    scene()->runAction(actions::call([&] { order += "a"; }));
    step();
    EXPECT_EQ(order, "a123kq");
}

TEST_F(NodeTest, ANodeOutlivesTheUpdateThatRemovesItAndItsRemovedSiblingIsNotUpdated) {
    // The tick starts empty because the callback needs the pointer that make() returns; it must be
    // set before the first step.
    Ticker* first = show(make<Ticker>(nullptr));
    first->tick = [first] {
        scene()->removeAllChildren();
        // Touches the node after its removal, from inside its own callback, so both the node and
        // the running function must survive until the update returns.
        first->setName("still here");
    };
    show(make<Ticker>([] { FAIL(); }));
    step(2);
    EXPECT_EQ(Node::liveCount(), 1);
}

TEST_F(NodeTest, CallsFromAnotherThreadRunInOrderAndWaitWhilePaused) {
    std::vector<int> seen;
    // Joining first ensures that all three calls are queued before the pause, which makes the
    // outcome independent of thread timing.
    std::thread([&] {
        for (int i = 0; i < 3; ++i) runOnMainThread([&seen, i] { seen.push_back(i); });
    }).join();
    director().pause();
    step();
    EXPECT_TRUE(seen.empty());
    director().resume();
    step();
    EXPECT_THAT(seen, ElementsAre(0, 1, 2));
}

TEST_F(NodeTest, UnusedTexturesGoWithTheNodesRemovedInTheSameFrame) {
    TextureCache& textures = director().textures();
    show(make<Sprite>(textures.add("kept", Image::filled(1, 1, {}))));
    Node* leaving = show(make<Sprite>(textures.add("leaving", Image::filled(1, 1, {}))));
    step();
    leaving->removeFromParent();
    // At this moment the removed sprite is still alive and holds its texture. The request
    // therefore has to take effect after the frame has released its nodes, or "leaving" would
    // count as used and stay.
    textures.removeUnused();
    step();
    EXPECT_TRUE(textures.find("kept"));
    EXPECT_EQ(Texture::liveCount(), 1);
}

TEST_F(NodeTest, ShuttingDownLeavesNothingAndTheEngineStartsAgain) {
    Node* selfHolder = show(make<Sprite>(plainTexture(2, 2, {})));
    // The callback owns a share of the scene that holds its node, which forms a cycle. Shutting
    // down must clear scheduled calls to break it, and must drop the queued call below without
    // running it.
    selfHolder->schedule("hold", [share = scene()->share()](float) {});
    runOnMainThread([] { FAIL(); });
    reportMissing("picture", "gone");
    director().snapshot();

    shutDown();
    EXPECT_EQ(Node::liveCount(), 0);
    EXPECT_EQ(Texture::liveCount(), 0);
    EXPECT_TRUE(missingResources().empty());

    director().runScene(make<ColorLayer>(Color4B{0, 0, 255}, kViewSize));
    step();
    EXPECT_EQ(pixelAt(5, 5), (Color3B{0, 0, 255}));
}

// The first return to the foreground adds no "f" because a launched application is already there,
// and the second move to the background adds no "b". The open touch ends before the application
// hears that it is leaving.
TEST_F(NodeTest, LeavingEndsTheTouchFirstAndEachChangeIsToldOnce) {
    struct Recorder : Application {
        bool onLaunched() override { return true; }
        void onBackground() override { events += "b"; }
        void onForeground() override { events += "f"; }
        std::string events;
    } application;
    director().launch(application);
    director().input().listen(scene(), {.touchBegan = [](const Touch&) { return true; },
                                        .touchEnded = [&](const Touch&) { application.events += "e"; }});
    director().enterForeground();
    director().input().beginTouch({});
    director().enterBackground();
    director().enterBackground();
    director().enterForeground();
    EXPECT_EQ(application.events, "ebf");
}

TEST(FrameClockTest, CountsWholeBeatsAndForgivesLongStalls) {
    using namespace std::chrono_literals;
    const FrameClock::Clock::time_point start;
    FrameClock clock;
    clock.restart(start);
    // The first beat is due at the restart itself. By 200 ms the one at 125 ms has passed, and by
    // 510 ms those at 250, 375 and 500 ms have.
    EXPECT_EQ(clock.takeBeats(start, 0.125f), 1);
    EXPECT_EQ(clock.takeBeats(start + 200ms, 0.125f), 1);
    EXPECT_EQ(clock.nextBeat(), start + 250ms);
    EXPECT_EQ(clock.takeBeats(start + 510ms, 0.125f), 3);
    // An hour holds far more beats than the cap, and the surplus is dropped: the next beat lies in
    // the future, so no burst of catching up follows.
    EXPECT_EQ(clock.takeBeats(start + 1h, 0.125f), FrameClock::kMaxBeatsPerFrame);
    EXPECT_GT(clock.nextBeat(), start + 1h);
}

}  // namespace

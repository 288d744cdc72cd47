/*
 * Checks that actions reach their targets at the right time, whatever the length of the frames,
 * and that they live and die with their nodes. Actions are given to a node in the running scene,
 * time is let pass, and the node's state is compared. Where the length of one frame matters, the
 * director is stepped by hand.
 */
#include "engine/action.h"
#include "engine/video_player.h"
#include "support/engine_fixture.h"

using namespace engine;
using namespace engine::actions;

namespace {

class ActionTest : public EngineTest {
protected:
    Node* node = EngineTest::show(make<Node>());
};

TEST_F(ActionTest, ASequenceEndsExactlyOnItsTargetsAndCountsAsOneUntilThen) {
    node->runAction(sequence({moveTo(0.5f, {10.1f, 20}), spawn({scaleTo(0.25f, 2, 3), fadeOut(0.5f)}), hide()}));
    // After 0.75 s the move of 0.5 s is done and the spawn has run for 0.25 s: the scaling is
    // complete and the fade half way, at about 127 of 255.
    wait(0.75f);
    EXPECT_EQ(node->getPosition(), (Vec2{10.1f, 20}));
    EXPECT_EQ(node->getScaleY(), 3);
    EXPECT_NEAR(node->getOpacity(), 127, 1);
    EXPECT_EQ(node->getRunningActionCount(), 1);
    wait(0.25f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getRunningActionCount(), 0);
}

TEST_F(ActionTest, ALongFrameRunsEveryStepThatItSkipsOnce) {
    int repeated = 0, endless = 0, timeless = 0;
    node->runAction(repeat(sequence({moveBy(0.1f, {1, 0}), call([&] { ++repeated; })}), 5));
    node->runAction(forever(sequence({delay(0.25f), call([&] { ++endless; })})));
    node->runAction(forever(call([&] { ++timeless; })));
    // One frame of 2.1 s holds all five repeats of 0.1 s and eight whole rounds of 0.25 s. An
    // endless action without duration would never use up the frame, so it runs once a frame.
    director().step(2.1f);
    EXPECT_EQ(node->getPositionX(), 5);
    EXPECT_EQ(repeated, 5);
    EXPECT_EQ(endless, 8);
    EXPECT_EQ(timeless, 1);
    EXPECT_EQ(node->getRunningActionCount(), 2);
}

// Each move adds only its own share, so the push of 7 from outside and the second move both
// survive.
TEST_F(ActionTest, MoveByAddsToOutsideChanges) {
    node->runAction(moveBy(1, {100, 0}));
    node->runAction(moveBy(0.5f, {0, 30}));
    wait(0.25f);
    node->setPositionX(node->getPositionX() + 7);
    wait(1);
    EXPECT_LT(node->getPosition().distance({107, 30}), 1e-3);
}

TEST_F(ActionTest, EasingsBendTheWayAndEndOnTheTarget) {
    // The shorter delay must not shorten the spawn, which lasts 1 s. Half way, easeIn with rate 2
    // gives 0.5 squared, or 25, and exponential in gives 2 to the power of -5, or 3.125.
    const Action move = spawn({moveTo(1, {100, 0}), delay(0.1f)});
    const std::pair<Action, float> halfWayPoints[] = {{easeExponentialIn(move), 3.125f},
                                                      {easeExponentialOut(move), 96.875f},
                                                      {easeIn(move, 2), 25},
                                                      {easeOut(move, 2), 70.71f},
                                                      {easeBackIn(move), -8.77f},
                                                      {easeBackOut(move), 108.77f},
                                                      {easeBackOut(sequence({move})), 108.77f}};
    for (const auto& [action, halfWay] : halfWayPoints) {
        node->setPositionX(0);
        node->runAction(action);
        director().step(0.5f);
        EXPECT_NEAR(node->getPositionX(), halfWay, 0.01);
        director().step(0.5f);
        EXPECT_EQ(node->getPositionX(), 100);
    }
}

// Half way, the easing reaches about 1.088, or 277 of 255. Kept in eight bits this would wrap to
// 21, so it has to be clamped.
TEST_F(ActionTest, AnOvershootingFadeDoesNotWrapRound) {
    node->setOpacity(0);
    node->runAction(easeBackOut(fadeIn(1)));
    director().step(0.5f);
    EXPECT_EQ(node->getOpacity(), 255);
}

// Each blink takes 0.5 s, hidden in its first half. Looks at 0.2 and 0.6 s find the node hidden,
// those at 0.4, 0.8 and 1 s find it shown.
TEST_F(ActionTest, BlinkingLeavesTheNodeAsItWas) {
    node->runAction(blink(1, 2));
    std::string seen;
    for (int i = 0; i < 5; ++i) {
        director().step(0.2f);
        seen += node->isVisible() ? "+" : "-";
    }
    EXPECT_EQ(seen, "-+-++");
}

// The actions stand still until the node joins the scene. Its parent then leaves before the call
// is due, which must never come.
TEST_F(ActionTest, ActionsWaitOutsideTheSceneAndDieWithTheirNode) {
    const auto waiting = make<Node>()->share();
    waiting->runAction(sequence({moveBy(0.5f, {10, 0}), delay(1), call([] { FAIL(); })}));
    wait(1);
    EXPECT_EQ(waiting->getPositionX(), 0);
    EXPECT_EQ(waiting->getRunningActionCount(), 1);

    node->addChild(waiting.get());
    wait(0.5f);
    EXPECT_EQ(waiting->getPositionX(), 10);
    node->runAction(removeSelf());
    wait(2);
    EXPECT_EQ(waiting->getRunningActionCount(), 0);
    EXPECT_EQ(scene()->getChildCount(), 0);
}

// The call runs with the first frame, not when it is added, so it also stops the long move added
// after it, before that has moved the node.
TEST_F(ActionTest, ACallMayStopAndStartActionsOfItsOwnNode) {
    node->runAction(call([&] {
        node->stopAllActions();
        node->runAction(moveBy(0.1f, {0, 4}));
    }));
    node->runAction(moveBy(1, {100, 0}));
    wait(1);
    EXPECT_EQ(node->getPosition(), (Vec2{0, 4}));
}

TEST_F(ActionTest, AVideoReportsCompletionOnceAndMayRemoveItselfThen) {
    VideoPlayer* player = make<VideoPlayer>();
    int completions = 0;
    player->play("intro.mp4", true);
    // The callback still uses what it captured after removing the player, so it has to outlive the
    // removal.
    player->setCompletionCallback([&] {
        player->removeFromParent();
        ++completions;
    });
    node->addChild(player);
    step(3);
    EXPECT_EQ(completions, 1);
}

}  // namespace

/*
 * Checks how overlapping network waits are counted and when they show as a loading scene with a
 * touch lock. Each case starts on the field, calls start and end on the singleton, and steps the
 * game between them where the scene has to appear.
 */
#include "account/network_flow_progress.h"
#include "support/game_fixture.h"

namespace {

constexpr char kLoadingScene[] = "scene_network_loading";

/// The indicator as the game connects it, on the field.
class NetworkFlowProgressTest : public GameTest {
protected:
    NetworkFlowProgressTest() { startOnField(); }

    static int loadingScenesOnStack() {
        const auto& stack = uiManager().getSceneStack();
        return static_cast<int>(
            std::ranges::count_if(stack, [](const VLUiScene* scene) { return scene->getKeycode() == kLoadingScene; }));
    }

    /// Asked anew each time, since a start makes every singleton afresh.
    static NetworkFlowProgress& waits() { return *NetworkFlowProgress::getInstance(); }
};

TEST_F(NetworkFlowProgressTest, NestedWaitsShowOneLoadingSceneUntilTheLastEnds) {
    waits().start();
    waits().start();
    game().step();
    EXPECT_EQ(loadingScenesOnStack(), 1);

    waits().end();
    // One of the two waits is still open, so this step must neither take the scene away nor add a
    // second one.
    game().step();
    EXPECT_EQ(loadingScenesOnStack(), 1);
    EXPECT_TRUE(uiManager().getTouchLock());

    waits().end();
    EXPECT_EQ(loadingScenesOnStack(), 0) << "the last end removes it at once";
    EXPECT_FALSE(uiManager().getTouchLock());
    EXPECT_EQ(waits().getNetworkCount(), 0);
}

TEST_F(NetworkFlowProgressTest, AWaitThatEndsInItsOwnFrameNeverShows) {
    waits().start();
    waits().end();
    game().step();
    EXPECT_EQ(loadingScenesOnStack(), 0);
    EXPECT_FALSE(uiManager().getTouchLock());
}

TEST_F(NetworkFlowProgressTest, ASilentWaitOnlyCountsAndAnExtraEndGoesBelowZero) {
    waits().start(NetworkFlowProgress::Type::Silent);
    game().step();
    EXPECT_EQ(waits().getNetworkCount(), 1);
    EXPECT_EQ(loadingScenesOnStack(), 0);
    EXPECT_FALSE(uiManager().getTouchLock());

    // Takes the count from 1 to 0. The lock is then set by hand, so that the next end, which goes
    // to -1, has something to release.
    waits().end();
    uiManager().setTouchLock(true);
    waits().end();
    EXPECT_EQ(waits().getNetworkCount(), -1);
    EXPECT_FALSE(uiManager().getTouchLock()) << "every end at or below zero frees the screen";
}

}  // namespace

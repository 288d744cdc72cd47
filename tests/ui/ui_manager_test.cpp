/*
 * Drives the real scene manager through pushes, pops, network starts, touches and the Back key,
 * and checks the resulting stack of keycodes. Pushes wait in a queue and pops take several frames,
 * so many cases act while another change is under way, with step for single frames and settle for
 * the end of it. Network starts are held back by keeping their callback, which a test calls when
 * it wants the answer to arrive. Scenes without objects serve where order alone matters, and the
 * gallery scenes where something must be touched.
 */
#include "engine/audio.h"
#include "ui/inline_layout.h"

namespace {

const std::string kGallery = "scene_gallery";
const std::string kPopup = "scene_gallery_popup";

class UiManager : public GalleryTest {
protected:
    UiManager() {
        for (const char* keycode : {"a", "b", "c"}) defineScene(keycode);
    }

    /// Makes scenes of that keycode wait for `answer`.
    void awaitAnswerFor(const std::string& keycode) {
        // Keeps one callback only: when another such scene asks, its callback replaces the earlier
        // one.
        manager.addSceneBeginNetworkFunction(keycode, [this](FlowCallback callback) { answer = callback; });
    }

    VLUiManager& manager = uiManager();
    FlowCallback answer;
};

class CountingPopup : public VLUiScene {
public:
    static constexpr char kKeycode[] = "scene_gallery_popup";

    // The comparison holds at each count reached, so the result depends on whether the layout has
    // the message object.
    bool initialize() override { return ++initializations > 0 && ui("name_message"); }
    void initializeByNetwork() override { hasNetworkData = true; }

    int initializations = 0;
    bool hasNetworkData = false;
};

// Plays the game's part for the manager: it claims or declines the Back key as a test sets it, and
// counts the requests to quit.
struct GameHook : VLUiEssentialComponent {
    bool pressBackKey() override { return takesBackKey; }
    void pushSceneByEndGame() override { ++quitPrompts; }

    bool takesBackKey = false;
    int quitPrompts = 0;
};

TEST_F(UiManager, QueuedPushesEnterOneAFrameAndPlainOnesTogether) {
    VLUiScene* first = manager.pushScene("a");
    manager.pushScene("b");
    // The scene exists as soon as it is pushed, but stays hidden and off the stack until a frame
    // takes it from the queue.
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(stack(), "");
    step();
    EXPECT_EQ(stack(), "a");
    step();
    EXPECT_EQ(stack(), "a b");

    // These two enter in the same frame, unlike the queued ones above.
    manager.pushSceneOnce("c");
    manager.pushSceneOnce("a");
    step();
    EXPECT_EQ(stack(), "a b c a");
    // Scenes lie 100 apart, so the fourth is at 3 * 100.
    EXPECT_EQ(manager.getTopScene()->getZOrder(), 300);
    // With two scenes of one keycode the lower one is found.
    EXPECT_EQ(manager.getScene("a"), first);
    // This way of pushing refuses a keycode that is already on the stack.
    EXPECT_EQ(manager.pushSceneSafety("b"), nullptr);
}

TEST_F(UiManager, AnUnlistedKeycodeOpensNothingEvenAfterItsRecordWasAskedFor) {
    // The lookup answers a record even for an unknown keycode, and that must not make the keycode
    // count as listed.
    EXPECT_TRUE(UiLoader::getInstance()->getUiSceneDataBundle("nowhere")->isOpaque());
    EXPECT_EQ(manager.pushScene("nowhere"), nullptr);
    EXPECT_EQ(manager.pushSceneOnce("nowhere"), nullptr);
}

TEST_F(UiManager, APushWaitsForThePopAndThePoppedSceneIsFreed) {
    open(kGallery);
    const engine::Weak popup = open(kPopup);
    // Pushed before the pop is asked for, yet it has to enter after the popped scene has left.
    manager.pushScene("a");
    EXPECT_TRUE(manager.popScene());
    step(2);
    EXPECT_EQ(stack(), kGallery + " " + kPopup);
    settle();
    EXPECT_EQ(stack(), kGallery + " a");
    EXPECT_FALSE(popup);
}

TEST_F(UiManager, APopWhoseSceneIsGoneDoesNothing) {
    open("a");
    // With 0 the pop has only been asked for, with 2 it has had two frames. In both cases its
    // scene is then removed directly, and the pop left over must not take the scene below instead.
    for (const int framesIntoThePop : {0, 2}) {
        open(kPopup);
        manager.popScene();
        step(framesIntoThePop);
        manager.popSceneOnce(kPopup);
        settle();
        EXPECT_EQ(stack(), "a");
    }
    // A scene on the white list cannot be popped.
    manager.addWhiteList("a");
    EXPECT_FALSE(manager.popScene());
}

TEST_F(UiManager, ScenesAreRemovedFromTheMiddleLaterOrFromTheQueue) {
    for (const char* keycode : {"a", "b", "c", "b"}) open(keycode);
    EXPECT_TRUE(manager.popSceneOnce("c"));
    EXPECT_EQ(stack(), "a b b");
    // This removal is put off: the stack is unchanged right after the call, and the scene is
    // missing only once frames have run.
    EXPECT_FALSE(manager.popSceneOnceNextByObject(manager.getSceneByIndex(1)));
    EXPECT_EQ(stack(), "a b b");
    manager.pushScene("c");
    // At this moment c is only queued, so it is dropped from the queue and never enters.
    EXPECT_TRUE(manager.popSceneOnce("c"));
    settle();
    EXPECT_EQ(stack(), "b b");

    manager.pushScene("a");
    // Clears the open scenes but spares the queue, so the push made just before still enters.
    manager.popAllScene();
    settle();
    EXPECT_EQ(stack(), "a");
}

TEST_F(UiManager, ANetworkStartDecidesWhetherItsSceneOpens) {
    manager.addSceneClass<CountingPopup>();
    awaitAnswerFor(kPopup);
    open(kGallery);

    tap("name_button_popup");
    // Back is pressed while the popup still waits for its answer, and the gallery must not close
    // because of it.
    hitKey(engine::Key::Back);
    // A code other than 0 refuses the start, so the waiting popup is dropped.
    answer({.code = 1001, .message = ""});
    settle();
    EXPECT_EQ(stack(), kGallery);

    tap("name_button_popup");
    // A waiting scene can already be found by its class, though it is not shown.
    const CountingPopup* popup = findScene<CountingPopup>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->isVisible());
    answer({});
    // No frame runs in between: a good answer opens the scene at once.
    EXPECT_EQ(manager.getTopScene(), popup);
    EXPECT_EQ(popup->initializations, 1);
    EXPECT_TRUE(popup->hasNetworkData);
}

TEST_F(UiManager, APopThatHasBegunSparesASceneThatComesOnTopMeanwhile) {
    open("a");
    open(kPopup);
    awaitAnswerFor("b");
    manager.pushScene("b");
    step();
    manager.popScene();
    // Two frames begin the popup's pop without finishing it, so the answer below puts b on top of
    // a scene that is leaving.
    step(2);
    answer({});
    ASSERT_EQ(stack(), "a " + kPopup + " b");
    settle();
    EXPECT_EQ(stack(), "a b");
}

TEST_F(UiManager, TheAnswerForADroppedSceneNeitherOpensNorDropsTheNext) {
    awaitAnswerFor("b");
    awaitAnswerFor("c");
    // The late answer must have no effect whether it reports success or failure.
    for (const int code : {0, 1001}) {
        manager.pushScene("b");
        manager.pushScene("c");
        step();
        manager.popSceneOnce("b");
        // This is still the callback of b, which was just dropped, because c has not had its turn
        // yet. The next frame lets c ask, so the following call answers for c.
        answer({.code = code, .message = ""});
        step();
        EXPECT_EQ(stack(), "");
        answer({});
        EXPECT_EQ(stack(), "c");
        manager.popAllScene();
    }
}

TEST_F(UiManager, AnOpaqueSceneHidesThoseBelowAndMusicComesFromTheHighestThatHasAny) {
    defineScene("w", R"({"BGM": "bgm01"})");
    defineScene("x", R"({"BGM": "bgm02", "BackGroundOpacity": 255})");
    const VLUiScene* w = open("w");
    const VLUiScene* x = open("x");
    // Neither opaque nor with music of its own, so both the hiding of w and the music must come
    // from x, one scene further down.
    open("a");
    EXPECT_TRUE(x->isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(engine::audio().music()->path.ends_with("bgm02.mp3"));

    manager.popSceneOnce("x");
    step();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(engine::audio().music()->path.ends_with("bgm01.mp3"));
}

TEST_F(UiManager, EachSceneKeepsItsOwnEffectScenesBesideIt) {
    defineScene("framed", R"({"UpEffectScene": "a", "DownEffectScene": "b"})");
    for (const char* keycode : {"c", "framed", "framed"}) open(keycode);
    manager.popSceneOnce("c");
    std::vector<int> zOrders;
    for (const engine::Node* child : manager.getChildren()) zOrders.push_back(child->getZOrder());
    // With c gone the framed scenes move down to 0 and 100, each with its effect scenes 10 below
    // and 10 above it. The child at 20000 is not one of these.
    EXPECT_EQ(zOrders, (std::vector{-10, 0, 10, 90, 100, 110, 20000}));

    manager.popScene();
    settle();
    // The popped scene takes its two effect scenes along, so seven children become four.
    EXPECT_EQ(manager.getChildCount(), 4);
}

TEST_F(UiManager, TheBackKeyGoesToTheGameFirstAndThenByTheLayout) {
    const auto hook = std::make_shared<GameHook>();
    manager.setEssentialComponent(hook);
    const auto pressBack = [] {
        hitKey(engine::Key::Back);
        settle();
        return stack();
    };
    EXPECT_FALSE(manager.controlBackKeyPressed());
    defineScene("field", R"({"EndType": "end_game"})");
    open("field");
    open(kPopup);

    manager.setTouchLock(true);
    // A touch lock blocks the key before the hook or the layout is asked.
    EXPECT_EQ(pressBack(), "field " + kPopup);
    manager.setTouchLock(false);
    hook->takesBackKey = true;
    // The popup stays because the hook has claimed the key.
    EXPECT_EQ(pressBack(), "field " + kPopup);
    hook->takesBackKey = false;
    EXPECT_EQ(pressBack(), "field");
    // The layout of this scene ends the game, so the press asks the hook for a quit prompt and
    // leaves the scene open.
    EXPECT_EQ(pressBack(), "field");
    EXPECT_EQ(hook->quitPrompts, 1);

    hook->takesBackKey = true;
    manager.pushScene(VLUiScene::create("unlisted", "", "", 0, true));
    settle();
    ASSERT_EQ(stack(), "field unlisted");
    EXPECT_FALSE(manager.controlBackKeyPressed()) << "a scene that no layout lists leaves the key to no one";
}

TEST_F(UiManager, OnlyTheTopSceneIsTouchedAndATapBesideItsPanelClosesIt) {
    int taps = 0;
    open(kGallery)->ui("name_button_long").onTap([&] { ++taps; });
    // Read while the gallery is on top, because lookups see the top scene only; later taps go to
    // this point even with the popup above it.
    const engine::Vec2 button = object("name_button_long")->toWorld({});
    tap("name_button_popup");
    // Falls on the panel itself and so must not close it.
    tap(engine::kViewSize.center());
    settle();
    EXPECT_EQ(stack(), kGallery + " " + kPopup);

    // The tap that closes the popup must not reach the button underneath; the same tap once more
    // does.
    tap(button);
    settle();
    EXPECT_EQ(stack(), kGallery);
    EXPECT_EQ(taps, 0);
    tap(button);
    EXPECT_EQ(taps, 1);
}

TEST_F(UiManager, ATouchOutsideWhoseEndWasRefusedClosesNothingLater) {
    const engine::Touch outside{0, {10, 10}};
    open(kPopup);
    // This beginning is accepted, but the lock refuses both its end and the next beginning. The
    // end after the unlock thus belongs to no accepted touch, and a beginning remembered from
    // before the lock must not let it close the popup.
    manager.touchesBegan(outside);
    manager.setTouchLock(true);
    manager.touchesEnded(outside);
    manager.touchesBegan(outside);
    manager.setTouchLock(false);
    manager.touchesEnded(outside);
    settle();
    EXPECT_EQ(stack(), kPopup);
}

TEST_F(UiManager, TouchesAreRefusedWhileTheUiIsBusy) {
    int taps = 0;
    open(kGallery)->ui("name_button_long").onTap([&] { ++taps; });
    const engine::Vec2 button = object("name_button_long")->toWorld({});
    // Each entry turns one kind of busy state on and off again. The running action is simply
    // waited out, and the last entry holds down a touch with id 1 while the tap arrives.
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { manager.setTouchLock(on); },
        [&](bool on) { on ? manager.addTouchBlackList(kGallery) : manager.resetTouchBlackList(); },
        [&](bool on) { on ? manager.startSimpleLoading("a") : manager.endSimpleLoading(); },
        [&](bool on) { on ? manager.getTopEffectLayer()->runAction(engine::actions::delay(1)) : wait(1); },
        [&](bool on) {
            on ? manager.touchesBegan({1, {320, 100}}) : manager.touchesEnded({1, {320, 100}});
        },
    };
    for (const auto& obstacle : obstacles) {
        obstacle(true);
        tap(button);
        EXPECT_EQ(taps, 0);
        obstacle(false);
        tap(button);
        settle();
        // Resets the counter for the next obstacle while checking that exactly one tap got
        // through.
        EXPECT_EQ(std::exchange(taps, 0), 1);
    }
}

TEST_F(UiManager, OnlyASceneWithATouchLinkLetsUnusedTouchesThrough) {
    defineScene("field", R"({"TouchLink": 1})", R"([{"X": 50, "Y": 50, "TouchAreaWidth": 40, "TouchAreaHeight": 40}])");
    open("field");
    EXPECT_FALSE(manager.touchesBegan({0, {300, 300}}));
    // The point is 10 away from the object's (50, 50) each way, inside a touch area 40 wide and
    // high, while (300, 300) meets nothing.
    EXPECT_TRUE(manager.touchesBegan({0, {60, 60}}));
    open("a");
    // Without a touch link the scene keeps even a touch that hits none of its objects.
    EXPECT_TRUE(manager.touchesBegan({0, {300, 300}}));
}

TEST_F(UiManager, TheLoadingIndicatorGoesOnceItsSceneIsReady) {
    open("a");
    // The indicator is bound to the popup's keycode, so it has to outlast the frames in which that
    // scene is still entering.
    manager.startSimpleLoading(kPopup);
    manager.pushScene(kPopup);
    step(3);
    EXPECT_TRUE(manager.isExistSimpleLoading());
    settle();
    EXPECT_FALSE(manager.isExistSimpleLoading());
}

}  // namespace

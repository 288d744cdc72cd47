/*
 * Opens scenes, either from the game's own layouts or from a few JSON records written in the test,
 * works them with touches and passing time, and compares what they show, record and play with
 * fixed expectations. Tests on `Gallery` start with scene_gallery open and share `taken`, to which
 * the row buttons made by `fill` append their index when tapped. Tests on `UiScene` choose or
 * define their own scene, and a definition has to come before the scene is opened. Between an
 * input and its check, `settle`, `step` or `wait` lets frames pass where the effect needs them.
 */
#include <gmock/gmock.h>

#include "core/clock.h"
#include "drive/ui_inspector.h"
#include "engine/audio.h"
#include "engine/missing.h"
#include "nodes/spine_cache.h"
#include "nodes/talk_text_label.h"
#include "platform/sound_play.h"
#include "ui/inline_layout.h"
#include "ui/scroll_advance.h"

using engine::Vec2;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Lt;
using testing::Not;
using testing::SizeIs;

namespace {

// The gallery opens in a member initializer, before gtest calls SetUp, so the base class has to be
// ready for `open` once its own constructor is done. gtest constructs a new fixture for each test,
// so `taken` starts empty every time.
class Gallery : public GalleryTest {
protected:
    // Buttons report their index from 0, while the objects are numbered from 1: a tap on
    // name_row_2/name_button appends 1. A later call with a smaller count hides the surplus rows,
    // so name_row_4 can still be found after `fill(3)`.
    std::vector<UiRef> fill(int count) {
        const std::vector<UiRef> rows = gallery->makeRows("name_list", "name_row", count);
        for (int i = 0; i < count; ++i) rows[i]["name_button"].onTap([this, i] { taken.push_back(i); });
        return rows;
    }
    // World coordinates show the scrolling, as y grows upwards: a list that moves towards its foot
    // gives its rows a larger y.
    static float rowY(const char* row) { return object(row)->toWorld({}).y; }

    VLUiScene* gallery = open("scene_gallery");
    std::vector<int> taken;
};

using UiScene = GalleryTest;

// SCOPED_TRACE adds the keycode to a failure, which would otherwise not tell which layout it
// concerns. The checks in the loop are ASSERTs because a scene that is not ready, or that stays on
// the stack, would spoil the results of the layouts after it.
TEST_F(UiScene, EveryLayoutOpensAndClosesWithNothingMissingOrLeftBehind) {
    // Counted before the first scene opens and compared after the last has closed, so one node
    // left behind by one layout is enough to make the test fail.
    const int nodes = engine::Node::liveCount();
    for (const auto& [keycode, record] : UiLoader::getInstance()->getSceneList()) {
        SCOPED_TRACE(keycode);
        ASSERT_EQ(open(keycode)->getState(), VLUiSceneState::Ready);
        uiManager().popScene();
        settle();
        ASSERT_EQ(stack(), "");
    }
    EXPECT_THAT(engine::missingResources(), ElementsAre());
    // The skeleton cache keeps one node for each skeleton.
    SpineCache::getInstance()->clearCache();
    // A frame passes between the clearing and the count, so that a node whose release waits for
    // the frame to end is not counted.
    step();
    EXPECT_EQ(engine::Node::liveCount(), nodes);
}

TEST_F(Gallery, EveryKindOfObjectDrawsAndACommandNodeRunsAsTheSceneIsBuilt) {
    EXPECT_EQ(gallery->getCurrentState(), "texts");
    fill(8);
    // Takes one picture with the object and one without it and counts the pixels whose colour
    // differs. No frame is stepped between the two, so animation cannot add to the count; `settle`
    // comes first for the same reason. The object is visible again afterwards, ready for the next
    // check.
    const auto pixelsChangedByHiding = [](VLUiObject* shown) {
        settle();
        const engine::Image with = engine::director().snapshot();
        shown->setVisible(false);
        const engine::Image without = engine::director().snapshot();
        shown->setVisible(true);
        int changed = 0;
        // Each comparison is a bool that adds 0 or 1, and alpha is left out of it.
        for (size_t i = 0; i < with.pixels.size(); ++i) changed += with.pixels[i].rgb() != without.pixels[i].rgb();
        return changed;
    };
    const auto expectDrawn = [&](std::string_view path) {
        EXPECT_GT(pixelsChangedByHiding(object(path)), 200) << path;
    };
    // A parent, a bar, a text, a rich text and a copy of a group; then, on the other state, a picture, a box, a
    // skeleton and a copy of a repeated picture; last the list and its bar.
    for (const char* path : {"name_tab_pictures", "name_gauge", "name_long_text", "name_rich_text", "name_row_2"})
        expectDrawn(path);
    tap("name_tab_pictures");
    for (const char* path : {"name_picture", "name_box", "name_skeleton", "name_star_3"}) expectDrawn(path);

    // The scroll bar is opaque after a drag and fades when the list rests, so the list is dragged
    // before the bar is expected to change any pixels.
    const Vec2 row = object("name_row_4")->toWorld({});
    drag(row, row + Vec2{0, 150});
    EXPECT_GT(pixelsChangedByHiding(object("name_list")->getScrollBar()), 200);
    expectDrawn("name_list");
}

// A press that is released elsewhere must not count, and a command must survive being replaced
// while it runs. The first command installs the second and only then reads its own captured
// string, which would be gone if the replacement destroyed the running function at once.
TEST_F(Gallery, ACommandRunsOnlyForAReleaseInsideAndMayReplaceItself) {
    const UiRef button = gallery->ui("name_button_long");
    // At 100 characters the string is too long for the usual small-string buffer and lives on the
    // heap, so reading it after its closure has been destroyed would be a use of freed memory that
    // a memory checker can report.
    const std::string captured(100, 'x');
    std::string heard;
    button.onTap([&, captured] {
        button.onTap([&] { heard = "second"; });
        heard = captured;
    });
    // The finger goes down on the button and comes up near the foot of the screen, outside it, so
    // no command is expected.
    drag(button.get()->toWorld({}), {320, 20});
    settle();
    EXPECT_EQ(heard, "");
    // The point belongs to the caption inside the button, and the button still gets the tap.
    tap("name_button_long/name_text");
    EXPECT_EQ(heard, captured);
    tap("name_button_long");
    EXPECT_EQ(heard, "second");
    EXPECT_EQ(button.get()->getScaleX(), 1);
}

// The four callbacks write to one string, so their order is checked along with their number. "end"
// comes after "command" both times, and holding the button adds a single "long" between "touch"
// and "command" without suppressing the command.
TEST_F(Gallery, ALongPressStartsOnceAndEveryPressEnds) {
    std::string events;
    VLUiObject* button = object("name_button_long");
    button->setStartTouchFunction([&](const auto&) { events += "touch "; });
    button->setTouchPressingBeganFunction([&](const auto&) { events += "long "; });
    button->setCommandFunction([&](const auto&) { events += "command "; });
    button->setTouchPressingEndedFunction([&](const auto&) { events += "end "; });
    tap("name_button_long");
    // `exchange` empties the string as it is compared, so the second half starts without the first
    // half's events.
    EXPECT_EQ(std::exchange(events, ""), "touch command end ");

    // `tap` would release too early, so the touch is sent by hand and held for half a second,
    // which is enough for a long press.
    const engine::Touch touch{0, button->toWorld({})};
    uiManager().touchesBegan(touch);
    wait(0.5f);
    uiManager().touchesEnded(touch);
    EXPECT_EQ(events, "touch long command end ");
}

// A drag that begins on a button belongs to the list: it scrolls and the button's command stays
// silent. Filling with the same 12 rows keeps the offset. Three rows take 330 points, which fit
// into the window of 510, so the list returns to its top.
TEST_F(Gallery, ADragFromAButtonScrollsTheListWhichKeepsItsPlaceUntilItsRowsChange) {
    fill(12);
    const float top = rowY("name_row_1");
    const Vec2 button = object("name_row_4/name_button")->toWorld({});
    drag(button, button + Vec2{0, 200});
    EXPECT_EQ(object("name_list")->getScrollBar()->getOpacity(), 255);
    wait(3);
    EXPECT_EQ(object("name_list")->getScrollBar()->getOpacity(), 0);
    const float scrolled = rowY("name_row_1");
    // A row is 110 points tall, so a shift of more than 150 takes the first row wholly out of the
    // window. That is why its button has no tap point below.
    EXPECT_GT(scrolled, top + 150);
    EXPECT_THAT(taken, ElementsAre());
    EXPECT_FALSE(ui_inspector::tapPoint(*object("name_row_1/name_button")));

    fill(12);
    EXPECT_EQ(rowY("name_row_1"), scrolled);
    fill(3);
    EXPECT_EQ(rowY("name_row_1"), top);
    // The surplus row is hidden and not removed: `object` still finds it, and a null result would
    // be dereferenced here.
    EXPECT_FALSE(object("name_row_4")->isVisible());
    tap("name_row_2/name_button");
    EXPECT_THAT(taken, ElementsAre(1));
}

// Each row gets a child that notes the row's index when it is drawn, so the list of numbers tells
// which rows a frame really visited. The upper limit of seven leaves room for the five rows in the
// window and one neighbour on either side.
TEST_F(Gallery, AFrameDrawsOnlyTheRowsOfAListThatAreInOrNextToItsWindow) {
    std::vector<int> drawn;
    const std::vector<UiRef> rows = fill(100);
    for (int number = 0; number < 100; ++number) rows[number].get()->addChild(drawnMark(drawn, number));
    // The list is emptied before each frame and returned as a copy, so the second frame's result
    // holds nothing from the first.
    const auto frame = [&] {
        drawn.clear();
        drawFrame();
        return drawn;
    };

    // The window is 510 points tall and a row 110: five rows show, the fifth in part.
    EXPECT_THAT(frame(), AllOf(IsSupersetOf({0, 1, 2, 3, 4}), SizeIs(Lt(8))));
    object("name_list")->getScrollAdvance()->setContentOffset({0, 0});  // the foot of the list
    EXPECT_THAT(frame(), AllOf(IsSupersetOf({95, 96, 97, 98, 99}), Not(Contains(0)), SizeIs(Lt(8))));
}

// Two rows take 220 of 510 points, so there is nothing to scroll and the thumb stays at 0. Ten
// rows take 1100: the thumb is 510 * 510 / 1100, about 236 points long, and at the top of the list
// its lower end sits at 510 - 236, about 274. At the foot it is back at 0.
TEST_F(Gallery, TheScrollBarRunsFromTopToFootAndStaysPutWhenAllFits) {
    VLUiObject* list = object("name_list");
    const engine::Node* thumb = list->getScrollBar()->getChildren().front();
    fill(2);
    EXPECT_EQ(thumb->getPositionY(), 0);
    fill(10);
    EXPECT_FLOAT_EQ(thumb->getPositionY(), 510 - 510 * 510 / 1100.0f);
    list->getScrollAdvance()->setContentOffset({0, 0});
    EXPECT_EQ(thumb->getPositionY(), 0);
}

// Direction, length and time are tested at their limits: 83 points count and 70 do not, 299 ms
// count and 300 do not. The first case also moves 10 points vertically, and the larger horizontal
// part decides that it is a swipe to the right.
TEST_F(Gallery, ASwipeIsQuickAndLongerThanAnEighthOfTheWidth) {
    using Swipe = ScrollAdvance::Swipe;
    struct Case {
        Vec2 move;
        int milliseconds;
        Swipe swipe;
    };
    ScrollAdvance* view = object("name_list")->getScrollAdvance();
    for (const auto& [move, milliseconds, swipe] : {Case{{83, 10}, 299, Swipe::Right},
                                                    {{83, 10}, 300, Swipe::None},
                                                    {{-83, 0}, 10, Swipe::Left},
                                                    {{70, 0}, 10, Swipe::None},
                                                    {{0, 83}, 10, Swipe::Up},
                                                    {{0, -83}, 10, Swipe::Down}}) {
        vell_util::holdClockAt(0);
        view->onTouchBegan({0, {320, 300}});
        // The clock takes microseconds, so 299 ms become 299000. Holding it makes the duration
        // exact, however long the test itself takes.
        vell_util::holdClockAt(milliseconds * 1000);
        view->onTouchEnded({0, Vec2{320, 300} + move});
        EXPECT_EQ(view->isLastTouchSwiped(), swipe);
    }
    // The held time would otherwise stay at the last case's 10 ms. The loop uses EXPECT, which
    // does not leave the test, so a failed case still gets here.
    vell_util::releaseClock();
}

// Choosing one state shows its objects and hides those of the other. State and selected index then
// travel through `Memory` into a second scene of the same layout, and a state name that the layout
// lacks leaves the restored one in force.
TEST_F(Gallery, StateNodesAreExclusiveAndCanBeRemembered) {
    tap("name_tab_pictures");
    EXPECT_TRUE(object("name_box")->isVisibleInTree());
    EXPECT_FALSE(object("name_long_text")->isVisibleInTree());

    VLUiScene::Memory memory;
    gallery->setMainSelectedIndex(3);
    gallery->remember(memory);
    VLUiScene* again = open("scene_gallery");
    again->restore(memory);
    again->setSceneState("no such page");
    EXPECT_EQ(again->getCurrentState(), "pictures");
    EXPECT_EQ(again->getMainSelectedIndex(), 3);
}

TEST_F(Gallery, LabelsWrapBetweenWordsAndShrinkIntoTheirBoxes) {
    EXPECT_EQ(object("name_long_text")->getTextAdvance()->getLineCount(), 2);
    EXPECT_EQ(object("name_button_long/name_text")->getTextAdvance()->getLineCount(), 1);

    const std::string words =
        "These words are many more than two lines of the usual size can hold, and so all of them ";
    // The text is too long for two lines at full size, so the label has to scale down and still
    // keep it on a single page. The tag colours what follows it and must not appear among the
    // letters.
    gallery->ui("name_rich_text").text(words + "have to <d_color_red>shrink");
    const TalkTextLabel* label = object("name_rich_text")->getDynamicTextAdvance();
    ASSERT_EQ(label->getPages().size(), 1u);
    EXPECT_LT(label->getScaleX(), 1);
    EXPECT_LE(label->getTextSize().width * label->getScaleX(), 520);
    std::string joined;
    // Each line is followed by a blank in place of the one at which it was wrapped, so the joined
    // text equals the original with one blank at its end. A word lost or split by wrapping would
    // show here.
    for (const TextAdvance* line : label->getPages()[0].lines) joined += line->getString() + " ";
    EXPECT_EQ(joined, words + "have to shrink ");
    // The first letter keeps the record's own colour and the last has the tag's, so the tag
    // affects only the text after it.
    EXPECT_EQ(label->getPages()[0].lines.front()->getLetter(0)->getColor(),
              object("name_rich_text")->getBaseData().color);
    EXPECT_EQ(label->getPages()[0].lines.back()->getLastLetter()->getColor(), (engine::Color3B{255, 56, 29}));
}

// Calls on an object that cannot be found do nothing, and so does what is called on their result.
// Only the first absent name of a chain is reported: name_child, looked up inside name_absent,
// does not appear in the list.
TEST_F(Gallery, MissingAndRemovedObjectsAndLateCallbacksAreHarmless) {
    gallery->ui("name_absent")["name_child"].show().text("x").onTap([] {});
    gallery->ui("name_list")["name_absent"].gauge(1);
    EXPECT_THAT(engine::missingResources(),
                ElementsAre("layout:scene_gallery/name_absent", "layout:scene_gallery/name_list/name_absent"));

    // The reference is taken while the caption exists and used after its parent has dropped it.
    // `text` then has to give a false result instead of reaching the removed object.
    const UiRef caption = gallery->ui("name_button_long/name_text");
    object("name_button_long")->removeAllChildren();
    step(2);
    EXPECT_FALSE(caption.text("gone"));

    // A guarded callback runs while its scene lives and does nothing once the scene is gone.
    // `taken` belongs to the fixture and outlives the scene, so a second call that did run would
    // be seen as a 2.
    const auto late = gallery->guarded([this](int value) { taken.push_back(value); });
    late(1);
    uiManager().popScene();
    settle();
    late(2);
    EXPECT_THAT(taken, ElementsAre(1));
}

// Twelve rows exist, but only the first five reach into the window, so only their buttons are
// listed. A unique name stands alone, while name_button occurs in each row and needs the row
// before it. name_button_long is absent, as this test gives it no command.
TEST_F(Gallery, TheInspectorListsWhatCanBeTappedByItsShortestPath) {
    fill(12);
    std::vector<std::string> paths;
    for (const VLUiObject* button : ui_inspector::tappableObjects(*gallery))
        paths.push_back(ui_inspector::pathOf(*button));
    EXPECT_THAT(paths, ElementsAre("name_button_popup", "name_tab_texts", "name_tab_pictures", "name_row_1/name_button",
                                   "name_row_2/name_button", "name_row_3/name_button", "name_row_4/name_button",
                                   "name_row_5/name_button"));
}

// Copies are numbered from 1 across a line and then on to the next. Number 5 is the second of the
// second line: x is 10 + 100 and y is 20 - 50, which gives (110, -30). The offset of 3 makes the
// two dots number 4 and 5, and each looks for the parent with its own number.
TEST_F(UiScene, RepeatedRecordsAreNumberedAndFindTheirNumberedParents) {
    defineScene("grid", "{}", R"([
        {"KeyName": "k", "X": 10, "Y": 20, "Repeat": 1, "RepeatXCount": 3, "RepeatYCount": 2, "RepeatXValue": 100,
         "RepeatYValue": -50, "RepeatFixCount": 5},
        {"KeyName": "dot", "ParentKeyName": "k", "Repeat": 1, "RepeatXCount": 2, "RepeatNameOffset": 3},
        {"Type": "command", "KeyName": "gone", "Command": "note", "CommandValue1": 7}])");
    int noted = 0;
    uiManager().addCommandFunction("note",
                                   [&](const CommandFunctionParameter& parameter) { noted = parameter.value1; });
    const VLUiScene* grid = open("grid");
    const std::vector<VLUiObject*> cells = grid->getRepeatArray("k");
    // Slots are indexed by number, so six places need seven slots. The sixth stays null, as
    // RepeatFixCount allows only five copies.
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells[5]->getPosition(), (Vec2{110, -30}));
    EXPECT_EQ(cells[6], nullptr);
    EXPECT_EQ(object("dot_4")->getParent(), cells[4]);
    // A command record runs while the scene is built, so its function has to be registered before
    // `open`, and it leaves no object under its name.
    EXPECT_EQ(noted, 7);
    EXPECT_EQ(object("gone"), nullptr);
}

// The group inserts the very scene it is part of, and nesting ends after two levels. The repeat
// count and the name offset are both at the top of their types, so they must be limited before
// they are added: the sum would overflow, and the count alone would ask for two thousand million
// objects.
TEST_F(UiScene, ADamagedLayoutCannotMakeObjectsWithoutEnd) {
    defineScene("s", "{}", R"([
        {"Type": "group", "KeyName": "again", "InsertGroupName": "s"},
        {"KeyName": "k", "Repeat": 1, "RepeatXCount": 2147483647, "RepeatNameOffset": 9223372036854775807}])");
    open("s");
    EXPECT_TRUE(object("again/again"));
    EXPECT_FALSE(object("again/again/again"));
    EXPECT_TRUE(object("k_10100"));
    EXPECT_FALSE(object("k_10101"));
}

// The code given to the switch joins the command with an index, which "on" takes from its parent:
// "open" and 3 become "open_3". "off" has no such parent, gets another code and stays hidden. A
// press on "third" also presses "on", since the link value of one equals the unique value of the
// other.
TEST_F(UiScene, SwitchesConversionsAndLinksFollowTheRecords) {
    struct Hook : VLUiEssentialComponent {
        bool isVisibleSwitch(const std::string& code) override { return code == "open_3"; }
        std::string convertDataWithText(const std::string&, const std::string& second) override {
            return second + suffix;
        }
        std::string suffix;
    };
    const auto hook = std::make_shared<Hook>();
    uiManager().setEssentialComponent(hook);
    defineScene("s", "{}", R"([
        {"KeyName": "third", "Index": 3, "TouchAreaWidth": 90, "TouchAreaHeight": 90, "TouchLinkValue": 4},
        {"KeyName": "on", "ParentKeyName": "third", "LinkGameCommand": "open", "TouchUniqueValue": 4},
        {"KeyName": "off", "LinkGameCommand": "open"},
        {"KeyName": "label", "Type": "text", "TextSize": 20, "Text": "convert", "OtherText1": "a\\nb"}])");
    VLUiScene* scene = open("s");
    EXPECT_TRUE(object("on")->isVisible());
    EXPECT_FALSE(object("off")->isVisible());
    hook->suffix = "!";
    // The suffix was still empty when the scene opened, so the "!" shows that `refresh` asks the
    // component again. The record holds a backslash and an n, which arrive in the label as a line
    // break.
    scene->refresh();
    EXPECT_EQ(textAt("label"), "a\nb!");
    uiManager().touchesBegan({0, {10, 10}});
    EXPECT_TRUE(object("on")->getPressed());
}

// "cover" is added last but has no touch area, so the first tap falls through to "high". Once
// "high" is busy with an action, the same point reaches "low".
TEST_F(UiScene, APressGoesToTheLastAddedIdleObjectThatHasATouchArea) {
    defineScene("s", "{}", R"([
        {"KeyName": "low", "TouchAreaWidth": 90, "TouchAreaHeight": 90},
        {"KeyName": "high", "TouchAreaWidth": 90, "TouchAreaHeight": 90},
        {"KeyName": "cover"}])");
    open("s");
    std::string taken;
    for (const char* name : {"low", "high", "cover"}) {
        object(name)->setCommandFunction([&taken, name](const auto&) { taken += std::string(name) + " "; });
    }
    tap(Vec2{10, 10});
    // Five seconds outlast the second tap, so the object is still in its action when the touch
    // arrives.
    object("high")->runAction(engine::actions::delay(5));
    object("high")->setState(VLUiState::BeginAction);
    tap(Vec2{10, 10});
    EXPECT_EQ(taken, "high low ");
}

TEST_F(UiScene, AScenePlaysItsSoundsAsItOpensAndClosesAndAButtonItsOwnUnlessItIsZero) {
    defineScene("s", R"({"BeginEffectSound": "fx01", "EndEffectSound": "fx02"})", R"([
        {"KeyName": "loud", "TouchAreaWidth": 90, "TouchAreaHeight": 90, "TouchSound": "fx03"},
        {"KeyName": "quiet", "X": 300, "TouchAreaWidth": 90, "TouchAreaHeight": 90, "TouchSound": "0"}])");
    // `update` runs before the list is read, so that sounds requested since the last call are in
    // it. The list keeps earlier effects, which is why each expectation repeats the one before.
    const auto played = [] {
        SoundPlay::getInstance()->update(0);
        std::vector<std::string> paths;
        for (const engine::Voice& voice : engine::audio().effects()) paths.push_back(voice.path);
        return paths;
    };
    open("s");
    EXPECT_THAT(played(), ElementsAre("sound/fx01.wav"));
    tap(Vec2{10, 10});
    tap(Vec2{310, 10});
    EXPECT_THAT(played(), ElementsAre("sound/fx01.wav", "sound/fx03.wav"));
    uiManager().popScene();
    settle();
    EXPECT_THAT(played(), ElementsAre("sound/fx01.wav", "sound/fx03.wav", "sound/fx02.wav"));
}

// The begin action sets its starting pose at once, 40 points lower and transparent, although it
// moves only after half a second. On closing, the fade waits a full second, so the scene is still
// there after 0.9 s and gone after 1.4 s.
TEST_F(UiScene, ObjectsPlayTheirActionsAndTheSceneWaitsForTheLastToEnd) {
    defineScene("s", "{}", R"([{"KeyName": "o", "Y": 100, "BeginAction": "rise_in", "BeginActionStartFrame": 0.5,
                                "EndAction": "fade_out", "EndActionStartFrame": 1}])");
    // `open` returns a scene that is already Ready, too late to see the delay, so the scene is
    // pushed directly.
    VLUiScene* scene = uiManager().pushScene("s");
    wait(0.4f);
    EXPECT_EQ(object("o")->getPositionY(), 60);
    EXPECT_EQ(object("o")->getOpacity(), 0);
    settle();
    EXPECT_EQ(object("o")->getPositionY(), 100);
    EXPECT_EQ(object("o")->getOpacity(), 255);

    uiManager().popScene();
    wait(0.9f);
    EXPECT_EQ(scene->getState(), VLUiSceneState::Closing);
    // An object that joins a scene already closing must not keep it from ending.
    scene->addObjectChild("late", VLUiObject::create(scene, {}));
    wait(0.5f);
    EXPECT_EQ(stack(), "");
}

// Three hops of 10 and the set's own 5, added once, take x from 100 to 135. The first step names
// no known action and is passed over without stopping the set. "home" leads back to the record's
// position, hides the object and, having no overlay of its own, removes the one that "hop" put up.
TEST_F(UiScene, AnActionSetRepeatsItsStepsAndLightsItsOverlayUntilAStepWithoutOne) {
    UiLoader::getInstance()->parseActionData(Json::parse(R"([
        {"Name": "hop", "Xrange": 10, "ScreenOjbect": 1},
        {"Name": "home", "Xrange": 9999, "Yrange": 9999, "VisibleToggle": 1}])"));
    UiLoader::getInstance()->parseActionSet(Json::parse(R"([
        {"ID": "hops", "RepeatCount": 3, "ValueX": 5, "ValueY": -1, "Name1": "absent", "Time1": 9, "Name2": "hop",
         "Time2": 0.1},
        {"ID": "back", "Name1": "home", "Time1": 0.1}])"));
    defineScene("s", "{}", R"([{"Type": "sprite", "KeyName": "o", "X": 100, "Y": 50, "BeginAction": "hops",
                                "TouchBeginAction": "back"}])");
    open("s");
    EXPECT_FLOAT_EQ(object("o")->getPositionX(), 135);
    EXPECT_TRUE(object("o")->getChildByName("screen_object"));

    object("o")->setState(VLUiState::Pressed);
    wait(0.2f);
    EXPECT_EQ(object("o")->getPosition(), (Vec2{100, 50}));
    EXPECT_FALSE(object("o")->isVisible());
    EXPECT_FALSE(object("o")->getChildByName("screen_object"));
}

// Both amounts are far outside a 64-bit integer, so they have to be limited before they are
// converted. The fades start at 200, a value inside the range, so a fade that was ignored would
// not pass for one that reached its end.
TEST_F(UiScene, AFadeByMoreThanTheWholeRangeEndsAtFullOrNone) {
    UiLoader::getInstance()->parseActionData(Json::parse(R"([
        {"Name": "glow", "Opacity": 1e30}, {"Name": "dim", "Opacity": -1e30}])"));
    UiLoader::getInstance()->parseActionSet(Json::parse(R"([
        {"ID": "glow", "Opacity": 200, "Name1": "glow", "Time1": 0.1},
        {"ID": "dim", "Opacity": 200, "Name1": "dim", "Time1": 0.1}])"));
    defineScene("s", "{}", R"([{"KeyName": "up", "BeginAction": "glow"}, {"KeyName": "down", "BeginAction": "dim"}])");
    open("s");
    EXPECT_EQ(object("up")->getOpacity(), 255);
    EXPECT_EQ(object("down")->getOpacity(), 0);
}

// The view is 200 wide and starts at the left edge, so its middle is at x 100; "far" lies at 500
// and has to move 400 points to get there. The lock lasts as long as the glide, which ends between
// 0.9 s and 1.1 s.
TEST_F(UiScene, AFocusGlidesToAnObjectWithTouchesLocked) {
    defineScene("s", "{}", R"([
        {"Type": "scroll", "KeyName": "view", "Anchor": "lb", "ScrollviewIndex": 1, "BoxWidth": 200, "BoxHeight": 50},
        {"Type": "box", "KeyName": "far", "X": 500, "Y": 25, "BoxWidth": 400, "BoxHeight": 50},
        {"Type": "scroll"}])");
    bool done = false;
    open("s")->setGuideFocus("far", 400, [&] { done = true; });
    wait(0.9f);
    EXPECT_TRUE(uiManager().getTouchLock());
    wait(0.2f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(uiManager().getTouchLock());
    EXPECT_EQ(object("far")->toWorld({}).x, 100);
}

// Values of an unexpected kind are converted or dropped member by member: -10.7 loses its
// fraction, 255.0 gives an opacity of 0, a number becomes text and a bool an empty text. Absent
// members have defaults too, such as visible and the sound "0", which plays nothing.
TEST_F(UiScene, RecordsAreReadByTheirMembersOwnRules) {
    UiLoader* loader = UiLoader::getInstance();
    loader->parseScene(
        "s", Json::parse(R"([{"Opacity": 255.0, "Text": 1234, "OtherText1": true, "X": -10.7, "Type": "Text"}])"));
    const UiObjectBundle& record = *loader->getUiObjectGroup("s")->front();
    EXPECT_EQ(std::tuple(record.getX(), record.getOpacity(), record.getVisible()), std::tuple(-10, 0, 1));
    EXPECT_THAT((std::array{record.getType(), record.getText1(), record.getText2(), record.getTouchSound()}),
                ElementsAre("text", "1234", "", "0"));

    loader->parseActionData(Json::parse(R"([{"Name": "a", "ScaleX": 9999, "ScaleY": 150, "MoveValue": 30}])"));
    // 9999 passes through unchanged, while other scales are percentages: 150 becomes 1.5.
    EXPECT_EQ(loader->getUiActionDataBundle("a")->getScaleX(), 9999);
    EXPECT_FLOAT_EQ(loader->getUiActionDataBundle("a")->getScaleY(), 1.5f);
    EXPECT_FLOAT_EQ(loader->getUiActionDataBundle("a")->getMoveValue(), 0.3f);

    // Spelling matters in its own way for each name: "scroll_ba" is a known type, an unknown one
    // gives None, and an anchor with a capital letter falls back to the lower left.
    EXPECT_EQ(VLUiManager::getObjectTypeWithText("scroll_ba"), VLUiObjectType::ScrollBar);
    EXPECT_EQ(VLUiManager::getObjectTypeWithText("spirte"), VLUiObjectType::None);
    EXPECT_EQ(VLUiManager::getAnchorWithText("Center"), Anchor::LeftBottom);
}

}  // namespace

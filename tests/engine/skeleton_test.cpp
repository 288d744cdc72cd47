/*
 * One small skeleton, written as JSON, and a two-coloured atlas serve all the tests here. The
 * fixture parses them, shows a node at (200, 200) and records events, finished passes and track
 * ends in one list, so their relative order can be checked. Poses are judged by pixels on the
 * screen or by the position of the hand bone. Tests advance the node either by frames, or by
 * calling update() directly when they need an exact time.
 */
#include <gmock/gmock.h>

#include "engine/missing.h"
#include "engine/skeleton/skeleton_node.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kBlue{0, 0, 255};

// The page is 40 by 20, red on the left and blue on the right.
constexpr char kAtlas[] = "page parts.png\nregion red 2 2 16 16\n\nregion blue 22 2 16 16\nregion both\n";

// At rest the hand lies 100 to the right of the root, and an empty attachment draws the region of
// its own name. The test for damaged files searches this text for exact fragments, spaces
// included, and alters the first match, so rewording or reordering it can break that test or
// change what it covers.
constexpr const char* kArm = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}, {"name": "hand", "parent": "arm", "x": 100}],
  "slots": [{"name": "back", "bone": "hand", "attachment": "red"}, {"name": "front", "bone": "hand"},
            {"name": "light", "bone": "hand", "blend": "additive"}, {"name": "sleeve", "bone": "root"}],
  "skins": {
    "default": {
      "back": {"red": {}}, "front": {"blue": {}, "both": {"y": 50}}, "light": {"blue": {}},
      "sleeve": {
        "stiff": {"type": "mesh", "region": "blue", "uvs": [0,0, 0,1, 1,1], "triangles": [0,1,2],
                  "vertices": [0,20, 0,-20, -80,0]},
        "soft": {"type": "skinnedMesh", "region": "blue", "uvs": [0,0, 0,1, 1,1], "triangles": [0,1,2], "weights": [
          [{"bone": "root", "x": -20}], [{"bone": "root", "x": 20}],
          [{"bone": "hand", "weight": 0.5}, {"bone": "root", "weight": 0.5}]]}}},
    "winter": {"back": {"red": {"region": "blue"}}}},
  "events": {"tick": {"int": 7}},
  "animations": {
    "raise": {"timelines": [{"bone": "arm", "property": "rotate", "keys": [{"value": 0}, {"time": 1, "value": 90}]}],
              "events": [{"name": "tick", "time": 0.5}, {"name": "start"}]},
    "reach": {"timelines": [{"bone": "hand", "property": "move", "keys": [
      {"value": [0, 0], "curve": "step"}, {"time": 1, "value": [10, 0], "curve": [0.42, 0, 1, 1]},
      {"time": 2, "value": [110, 0]}]}]},
    "cover": {"timelines": [
      {"slot": "front", "property": "attachment", "keys": [{"value": "blue"}, {"time": 3, "value": "both"}]},
      {"slot": "front", "property": "alpha", "keys": [{"value": 1}, {"time": 2, "value": 0}, {"time": 3, "value": 1}]},
      {"property": "order", "keys": [{"value": ["back", "front", "light", "sleeve"]},
                                     {"time": 1.25, "value": ["front", "back", "light", "sleeve"]}]}]},
    "shine": {"timelines": [{"slot": "light", "property": "attachment", "keys": [{"value": "blue"}]}]},
    "dress": {"timelines": [{"slot": "sleeve", "property": "attachment",
                             "keys": [{"value": "stiff"}, {"time": 1, "value": "soft"}]}]}}
})";

TexturePtr twoColours(const std::string& /*name*/) {
    Image image = Image::filled(40, 20, withAlpha(kRed));
    // The picture is 40 pixels wide, so the remainder of the index is the column; columns 20 to 39
    // turn blue.
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        if (i % 40 >= 20) image.pixels[i] = withAlpha(kBlue);
    }
    return std::make_shared<Texture>(image);
}

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        arm->setPosition(200, 200);
        arm->setEventListener([this](int, const SkeletonEvent& event) { heard.push_back(event.name); });
        arm->setCompleteListener([this](int, int passes) { heard.push_back("pass " + std::to_string(passes)); });
        arm->setEndListener([this](int track) { heard.push_back("end " + std::to_string(track)); });
    }

    static std::shared_ptr<const SkeletonData> parse(std::string_view json) {
        return SkeletonData::parse("arm", json, *Atlas::parse(kAtlas, twoColours));
    }
    // Measured in the skeleton's own space, without the node's position: 100 at rest, though the
    // hand is drawn at x = 300.
    Vec2 hand() const { return arm->getPose().findBone("hand")->worldPosition(); }

    SkeletonNode* arm = show(make<SkeletonNode>(parse(kArm)));
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, EachNodeDrawsItsOwnPoseOfSharedData) {
    auto* twin = show(make<SkeletonNode>(arm->getSkeletonData()));
    // The twin stays at rest while the other one moves. Flipping puts its hand at 200 - 100, and
    // the skin swaps the region behind the same attachment name for the blue one.
    twin->setPosition(200, 600);
    twin->setSkin("winter");
    twin->setFlippedX(true);
    arm->setAnimation(0, "raise", false);
    EXPECT_EQ(pixelAt(300, 200), kRed);

    wait(2);
    // The animation lasts one second and does not loop, yet its last pose remains: the arm is
    // raised by 90 degrees and the hand stands 100 above the root.
    EXPECT_EQ(pixelAt(200, 300), kRed);
    EXPECT_NE(pixelAt(300, 200), kRed);
    EXPECT_EQ(pixelAt(100, 600), kBlue);
}

TEST_F(SkeletonTest, SlotsChangeAttachmentColourOrderAndBlend) {
    arm->setAnimation(0, "cover", false);
    // The first keys apply as soon as the animation is set, before any update; at rest this slot
    // is empty and red would show.
    EXPECT_EQ(pixelAt(300, 200), kBlue);
    arm->update(1);
    // Halfway from alpha 1 at the start to 0 at two seconds, blue covers red by half.
    EXPECT_TRUE(looksLike(pixelAt(300, 200), {128, 0, 127}));
    arm->update(0.25f);
    // At 1.25 the order key puts the front slot behind the red one, which is opaque and hides it.
    EXPECT_EQ(pixelAt(300, 200), kRed);
    arm->update(2);
    // Past the last keys, at 3.25, the slot is opaque again and shows the whole page 50 above the
    // hand, with its colours meeting at x = 300.
    EXPECT_EQ(pixelAt(290, 250), kRed);
    EXPECT_EQ(pixelAt(310, 250), kBlue);

    arm->setAnimation(0, "shine", true);
    // Additive blending sums the blue light and the red beneath it instead of covering it.
    EXPECT_EQ(pixelAt(300, 200), (Color3B{255, 0, 255}));
}

TEST_F(SkeletonTest, MeshesFollowTheirBones) {
    arm->setAnimation(0, "raise", false);
    // Both tracks act together because they drive different things, the arm bone and the sleeve
    // slot.
    arm->setAnimation(1, "dress", false);
    EXPECT_EQ(pixelAt(150, 200), kBlue);

    arm->update(1);  // the tip is halfway between the root and the raised hand
    // The raised hand is at (0, 100), so equal weights put the tip at height 50, or 250 on the
    // screen. The two pixels lie just inside and just outside it.
    EXPECT_EQ(pixelAt(200, 240), kBlue);
    EXPECT_NE(pixelAt(200, 260), kBlue);
}

TEST_F(SkeletonTest, CurvesShapeTheWayBetweenKeys) {
    arm->setAnimation(0, "reach", false);
    arm->update(0.75f);
    // A stepped key holds its value until the next one, so nothing has moved at 0.75.
    EXPECT_EQ(hand().x, 100);
    arm->update(0.75f);
    // At 1.5 half of the time between the keys has passed, but the ease-in curve has covered about
    // 0.315 of the way from 10 to 110. With the hand's rest position of 100 that makes 110 + 31.5.
    EXPECT_NEAR(hand().x, 110 + 31.5f, 0.1f);
}

TEST_F(SkeletonTest, ALoopRepeatsItsEventsAndNeverEnds) {
    arm->setAnimation(0, "raise", true);
    wait(1.75f);
    arm->setAnimation(0, "reach", true);
    // Events come in order of time, not in the order of the file, and one without a time fires at
    // zero. Replacing the loop at 1.75 reports no end.
    EXPECT_THAT(heard, ElementsAre("start", "tick", "pass 1", "start", "tick"));
}

TEST_F(SkeletonTest, AQueueEndsOnceAfterItsLastAnimation) {
    arm->setAnimation(1, "raise", false);
    arm->addAnimation(1, "reach", false, 0.5f);
    // An unknown name yields null and is reported, but leaves the running animation and its queue
    // untouched.
    EXPECT_EQ(arm->setAnimation(1, "wave", false), nullptr);
    // The first animation ends at 1, the delay lasts until 1.5, and the second needs 2 more
    // seconds. At 3.4 it is just short of its pass; the track ends once, after the last in the
    // queue.
    wait(3.4f);
    EXPECT_THAT(heard, ElementsAre("start", "tick", "pass 1"));
    wait(1);
    EXPECT_THAT(heard, ElementsAre("start", "tick", "pass 1", "pass 1", "end 1"));
    EXPECT_EQ(arm->getCurrent(1), nullptr);
    EXPECT_THAT(missingResources(), ElementsAre("animation:arm/wave"));
}

TEST_F(SkeletonTest, AFinishedTrackGivesWayToALowerOne) {
    arm->setAnimation(1, "raise", false);
    arm->update(1);
    arm->setAnimation(0, "raise", true);
    // The lower track has just begun, with the arm level. If the finished upper track still held
    // its pose, the hand would be at (0, 100).
    EXPECT_EQ(hand(), (Vec2{100, 0}));
}

TEST_F(SkeletonTest, TheEndListenerMayReplaceItselfAndRemoveTheNode) {
    const Weak gone(arm);
    // Forty letters are too long for the small buffer inside common strings, so the word lives on
    // the heap with the callback. Reading it after the callback has been replaced and the node
    // removed shows that both last until the call returns.
    arm->setEndListener([this, word = std::string(40, 'x')](int) {
        arm->setEndListener({});
        arm->setAnimation(0, "raise", false);
        arm->removeFromParent();
        heard = {word};
    });
    arm->setAnimation(0, "shine", false);
    step(2);
    EXPECT_FALSE(gone);
    EXPECT_THAT(heard, ElementsAre(std::string(40, 'x')));
}

TEST_F(SkeletonTest, DamagedFilesAreRefused) {
    // Each pair holds a fragment of the sound text and its replacement. They cover broken syntax,
    // bones that are each other's parent, a word for a number, an unknown region, triangle corners
    // outside 0 to 2, too few texture coordinates, an empty key list, time running backwards, a
    // draw order lacking a slot, and an unknown blend.
    const std::pair<std::string, std::string> damages[] = {
        {R"("animations": {)", R"("animations": )"},
        {R"("parent": "root")", R"("parent": "hand")"},
        {R"("x": 100)", R"("x": "far")"},
        {R"("red": {})", R"("green": {})"},
        {"[0,1,2]", "[0,1,3]"},
        {"[0,1,2]", "[0,1,-1]"},
        {"[0,0, 0,1, 1,1]", "[0,0, 0,1]"},
        {R"([{"value": "blue"}])", "[]"},
        {R"("time": 1, "value": 90)", R"("time": -1, "value": 90)"},
        {R"("light", "sleeve"])", R"("light"])"},
        {"additive", "subtractive"},
    };
    for (const auto& [sound, damaged] : damages) {
        std::string json = kArm;
        // Works on a fresh copy, so one fault is tested at a time. If a fragment is no longer
        // found, replace() throws instead of letting the case pass unnoticed.
        EXPECT_EQ(parse(json.replace(json.find(sound), sound.size(), damaged)), nullptr) << damaged;
    }
    // A region before its page, a page without a name, a region with half its numbers, and an
    // unknown keyword.
    for (const char* atlas : {"region early", "page", "page a.png\nregion short 1 2", "sheet a.png"}) {
        EXPECT_EQ(Atlas::parse(atlas, twoColours), nullptr) << atlas;
    }
}

}  // namespace

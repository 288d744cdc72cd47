/*
 * Writes a small skeleton with its atlas and picture to the writable directory, and tests skeleton
 * nodes against it: stepping, bones, costumes, events and the cache. Most tests work on one
 * puppet, loaded through the cache and shown at (100, 100). They either let time pass or hand
 * events straight to its listener, then read positions, children, pixels and the list of missing
 * resources. The root bone moves steadily to the right, so its position tells how far the
 * animation has run.
 */
#include <gmock/gmock.h>

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/missing.h"
#include "nodes/graphics.h"
#include "nodes/particle_advance.h"
#include "nodes/spine_cache.h"
#include "nodes/spine_costume.h"
#include "platform/sound_play.h"
#include "support/engine_fixture.h"

using engine::Color3B;
using engine::Vec2;
using testing::ElementsAre;

namespace {

constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kBlue{0, 0, 255};
constexpr float kStep = SpineAdvance::kStepSeconds;

// The root moves right by one point a step.
constexpr const char* kPuppet = R"({
  "width": 100, "height": 100,
  "bones": [{"name": "root"}, {"name": "aura_object_1", "parent": "root"},
            {"name": "particle_object_a", "parent": "root"}, {"name": "ui_spine_a", "x": 10, "y": 20}],
  "slots": [{"name": "bone", "bone": "root", "attachment": "red"}, {"name": "hit", "bone": "root", "attachment": "box"}],
  "skins": {"default": {"bone": {"red": {"width": 40, "height": 40}},
                        "hit": {"box": {"type": "box", "vertices": [-5,0, 15,0, 0,30]}}}},
  "animations": {
    "animation": {"timelines": [{"bone": "root", "property": "move", "keys": [{"value": [0, 0]}, {"time": 10, "value": [300, 0]}]}]},
    "glow": {"duration": 0.2, "events": [{"name": "aura_object_1", "int": 1}]},
    "dim": {"events": [{"name": "aura_object_delete", "int": 1}]},
    "map_move": {}}
})";

class SpineTest : public EngineTest {
protected:
    SpineTest() {
        engine::Image page = engine::Image::filled(20, 10, engine::withAlpha(kBlue));
        // Turns the left 10 by 10 pixels red and leaves the right half blue. The atlas region lies
        // within the red part, one pixel from its edges.
        for (int i = 0; i < 100; ++i) page.at(i % 10, i / 10) = engine::withAlpha(kRed);
        put("spine/puppet.png", page.encodePng());
        put("spine/puppet.atlas", toBytes("page puppet.png\nregion red 1 1 8 8"));
        put("spine/puppet.json", toBytes(kPuppet));
        // The cache reads the three files here, so they have to be written first.
        spine = show(cache().getSpineByKey("puppet"));
        spine->setPosition(100, 100);
    }

    static SpineCache& cache() { return *SpineCache::getInstance(); }
    static void put(const std::string& name, const Bytes& content) {
        const std::filesystem::path path = engine::getWritablePath() + name;
        create_directories(path.parent_path());
        engine::writeFile(path, content);
    }
    // Calls the listener directly, with the event's own values and its defaults kept apart, so a
    // test needs no animation that fires the event.
    void send(const std::string& name, engine::EventValues own = {}, engine::EventValues defaults = {}) {
        spine->defaultEventListener(0, {name, 0, own, defaults});
    }
    // The root covers 300 points in 10 seconds, which is one point for each step of a thirtieth of
    // a second. Under a time scale of 2 a single step therefore counts as two.
    long stepsTaken() const { return std::lround(spine->getPose().findBone("root")->worldPosition().x); }

    SpineAdvance* spine;
};

TEST_F(SpineTest, MovesInWholeStepsWaitsAndRemovesItself) {
    // The times add up to 0.001, 0.017 and 0.034 seconds. The first update takes a step at once,
    // and the second step comes only when a thirtieth of a second has gone by.
    for (const auto& [seconds, steps] : {std::pair{0.001f, 1}, {0.016f, 1}, {0.017f, 2}}) {
        spine->update(seconds);
        EXPECT_EQ(stepsTaken(), steps);
    }
    spine->setTimeSpeed(2);
    send("timescale", {}, {.number = 2});
    send("no_update", {.integer = 1});
    send("delete_spine");
    // At time speed 2 the updates add up to 0.8 and then 1.1 seconds. The one-second wait
    // therefore holds through the first and ends in the second with 0.1 seconds left, which is
    // three steps of two points each. The removal waits as well.
    spine->update(0.4f);
    EXPECT_EQ(stepsTaken(), 2);
    EXPECT_NE(spine->getParent(), nullptr);

    spine->update(0.15f);
    EXPECT_EQ(stepsTaken(), 2 + 3 * 2);
    EXPECT_EQ(spine->getParent(), nullptr);
}

TEST_F(SpineTest, NodesRideOnBones) {
    VellNode* named = VellNode::create();
    VellNode* shortLived = VellNode::create();
    spine->addChild(named, 0, "rider");
    spine->attachBoneByChildName("root", "rider");
    spine->attachBoneByNode("ui_spine_a", shortLived);
    // The node is placed as soon as it is attached, before any step has run.
    EXPECT_EQ(shortLived->getPosition(), (Vec2{10, 20}));
    wait(1);
    // One second moves the root by 30 points; the tolerance allows for one step more or less.
    EXPECT_NEAR(named->getPositionX(), 30, 1.1);
}

TEST_F(SpineTest, MeasuresSlotsAndItsDistanceFromTheScreen) {
    engine::Rect rect;
    SpineBounds bounds;
    spine->setScale(2);
    spine->calculateSlotRect("hit", rect, bounds);
    // The box reaches from -5 to 15 across and from 0 to 30 up, and the scale of 2 doubles that.
    // The puppet's own position is not part of the result.
    EXPECT_EQ(rect, (engine::Rect{{-10, 0}, {40, 60}}));
    // An unknown slot replaces the earlier result with a unit box at the origin.
    spine->calculateSlotRect("none", rect, bounds);
    EXPECT_EQ(rect, (engine::Rect{{0, 0}, {1, 1}}));

    EXPECT_TRUE(spine->checkVisibility({.origin = {910, 0}}, spine->getCollisionSize()));
    EXPECT_FALSE(spine->checkVisibility({.origin = {961, 0}}, spine->getCollisionSize()));
}

TEST_F(SpineTest, ACostumeDressesOnlyItsOwnNode) {
    put("image/loading/green/toy.png", engine::Image::filled(4, 4, {0, 255, 0}).encodePng());
    show(cache().getSpineByKey("puppet"))->setPosition(300, 100);
    spine->setCharacterKeycode("loading_puppy");
    // The attachment is 40 points wide about the bone, so the points 115 and 315 lie inside the
    // first and the second puppet.
    EXPECT_EQ(pixelAt(115, 100), kRed);

    spine->setWeaponSkinKeycode("green");
    EXPECT_EQ(pixelAt(115, 100), (Color3B{0, 255, 0}));
    EXPECT_EQ(pixelAt(315, 100), kRed);
    EXPECT_EQ(SpineCostume::getInstance()->getCostumeSlotCount("loading_puppy"), 1);

    // Unlike the costume chosen by keycode, a picture set on a slot of the first puppet also shows
    // on the second.
    spine->setSlotCostume("bone", "red", plainTexture(2, 2, engine::withAlpha(kBlue)));
    EXPECT_EQ(pixelAt(315, 100), kBlue);
}

TEST_F(SpineTest, AttachmentsOutliveTheirAtlas) {
    SpineAdvance* owner = show(SpineAdvance::create("puppet.json", "puppet.atlas", {300, 300}, 2));
    owner->setAtlasChange("");
    step();
    vell_graphics::removeUnusedTexture();
    EXPECT_EQ(owner->getAtlas(), nullptr);
    // At scale 2 the picture reaches 40 points from the centre, so this point is inside it. It
    // must still be drawn although the node has no atlas any more.
    EXPECT_EQ(pixelAt(335, 335), kRed);
}

TEST_F(SpineTest, AnAuraStartsOnceAndCanBeStopped) {
    spine->setAnimation(1, "glow", true);
    // The looping animation lasts 0.2 seconds, so its event fires several times within this
    // second, yet only one aura may be added.
    wait(1);
    ASSERT_EQ(spine->getChildCount(), 1);
    EXPECT_EQ(spine->getChildByTag(160)->getChildCount(), 2);
    EXPECT_NEAR(spine->getChildByTag(160)->getPositionX(), 30, 1.1);

    spine->setAnimation(1, "dim", false);
    wait(1.5f);
    EXPECT_EQ(spine->getChildCount(), 0);
    EXPECT_THAT(engine::missingResources(), testing::IsEmpty());
}

TEST_F(SpineTest, EventsAddEffectsAtBones) {
    // Neither event adds anything: the first names a bone that does not exist, and the second
    // gives a skeleton without an animation after a comma.
    send("particle_object_boneless", {.text = "tap_particle"});
    send("ui_spine_a", {.text = "puppet"});
    EXPECT_EQ(spine->getChildCount(), 0);

    spine->setScale(1, 2);
    send("ui_spine_a", {.text = "puppet,glow"});
    // The two particle events differ only in the spaces around the name, and together they leave a
    // single child beside the skeleton.
    send("particle_object_a", {50, 2, " tap_particle "});
    send("particle_object_a", {50, 2, "tap_particle"});
    const auto children = spine->getChildren();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(static_cast<SpineAdvance*>(children[0])->getFinalAnimation(0), "glow");
    // The bone lies at (10, 20), and both coordinates come out doubled.
    EXPECT_EQ(children[0]->getPosition(), (Vec2{20, 40}));
    EXPECT_EQ(children[1]->getZOrder(), 12);
    EXPECT_EQ(children[1]->getChildren().at(0)->getScaleX(), 0.5f);
}

TEST_F(SpineTest, EventsPlaySoundsAndChangeWhatPlays) {
    send("playsound", {.text = "fx01"}, {.number = 0.9f});
    send("playsound", {1, 0.8f, "bark"});
    SoundPlay::getInstance()->update(kStep);
    ASSERT_EQ(engine::audio().effects().size(), 1u);
    EXPECT_FLOAT_EQ(engine::audio().effects()[0].gain, 0.6f);
    // The integer 1 is joined to the name, which makes bark_1. No such file exists, so only the
    // first sound is among the effects.
    EXPECT_THAT(engine::missingResources(), ElementsAre("sound:sound/bark_1.wav"));

    // The same event is ignored by the default listener and obeyed by the one for the world map.
    send("setevent", {.text = "map_move"});
    EXPECT_EQ(spine->getFinalAnimation(0), "animation");
    spine->worldmapuiEventListener(0, {.name = "setevent", .own = {.text = "map_move"}});
    EXPECT_EQ(spine->getFinalAnimation(0), "map_move");

    // The new puppet takes over the position of the old one, which is gone from the scene after a
    // step, and plays its animation without looping.
    send("spinenext", {.text = "puppet"});
    step();
    ASSERT_EQ(scene()->getChildCount(), 1);
    const auto* next = static_cast<SpineAdvance*>(scene()->getChildren()[0]);
    EXPECT_EQ(next->getPosition(), (Vec2{100, 100}));
    EXPECT_FALSE(next->getCurrent(0)->loop);
}

TEST_F(SpineTest, TheCacheSharesDataUntilNoNodeUsesIt) {
    // A weak pointer watches the data without keeping it alive.
    const std::weak_ptr data = spine->getSkeletonData();
    cache().clearCache();
    // Clearing the cache must not lead to a second copy while a node still uses the data.
    EXPECT_EQ(cache().getSpineByKey("puppet")->getSkeletonData(), data.lock());

    spine->removeFromParent();
    // After this step the cache alone holds the data: the removed puppet and the node made above,
    // which was never shown, no longer count. Clearing the cache then frees the data and its
    // texture.
    step();
    EXPECT_FALSE(data.expired());
    cache().clearCache();
    EXPECT_TRUE(data.expired());
    EXPECT_EQ(engine::director().textures().find("puppet.png"), nullptr);

    // The changed file is read only because the cache has just been emptied. A skeleton without
    // content gives null and is listed as missing, while an empty key gives null and is not
    // listed.
    put("spine/puppet.json", toBytes("{}"));
    EXPECT_EQ(cache().getSpineByKey("puppet"), nullptr);
    EXPECT_EQ(cache().getSpineByKey(""), nullptr);
    EXPECT_THAT(engine::missingResources(), ElementsAre("skeleton:puppet.json"));
}

TEST_F(SpineTest, EveryShippedSkeletonAndParticleLoads) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(engine::getAssetsPath())) {
        const auto path = file.path().lexically_relative(engine::getAssetsPath());
        // The key is the path below the spine directory without its extension, so spine/a/b.atlas
        // is loaded as a/b.
        if (path.extension() == ".atlas") cache().loadSpineByKey(path.lexically_relative("spine").replace_extension());
        if (path.parent_path() == "particle" && path.extension() == ".plist") engine::ParticleSystem::create(path);
    }
    spine->drawEvent("debug");
    EXPECT_EQ(spine->getChildCount(), 1);
    // Failed loads are gathered in this list, so one check at the end covers the whole walk.
    EXPECT_THAT(engine::missingResources(), testing::IsEmpty());
}

}  // namespace

#include <gmock/gmock.h>

#include "engine/missing.h"
#include "nodes/dynamic_sprite_advance.h"
#include "nodes/textures.h"
#include "support/engine_fixture.h"
#include "support/temp_game_dirs.h"

using engine::Color3B;
using engine::Rect;
using vell_graphics::BlendOption;

namespace {

class SpriteTest : public EngineTest {
protected:
    static DynamicSpriteAdvance* showBar(Anchor anchor) {
        return show(DynamicSpriteAdvance::create(plainTexture(200, 20, {255, 0, 0}),
                                                 {.position = {300, 300}, .anchor = anchor}));
    }
};

TEST_F(SpriteTest, AnAbsentOrDamagedPictureGivesTheDummyEvenWhenThatIsMissing) {
    const TempGameDirs dirs(TempGameDirs::Assets::Empty);
    dirs.putAsset("image/damaged.png", "no picture");
    dirs.putAsset("image/sound.png", asText(engine::Image::filled(3, 5, {}).encodePng()));

    const auto dummy = vell_util::addTextureFromSubPath("absent.png");
    ASSERT_TRUE(dummy);
    EXPECT_EQ(vell_util::createSpriteFromSubPath("damaged.png")->getTexture(), dummy);
    EXPECT_EQ(engine::director().textures().find("dummy.png"), dummy);
    EXPECT_EQ(engine::director().textures().find("absent.png"), nullptr);
    EXPECT_THAT(engine::missingResources(),
                testing::ElementsAre("picture:absent.png", "picture:damaged.png", "picture:dummy.png"));

    const auto sound = vell_util::addTextureFromSubPath("sound.png");
    EXPECT_EQ(sound->getSize(), (engine::Size{3, 5}));
    EXPECT_EQ(vell_util::addTextureFromSubPath("sound.png"), sound);
    EXPECT_EQ(SpriteAdvance::create("absent.png"), nullptr);
}

TEST_F(SpriteTest, APictureIsMadeInTheFormatAskedForAndItsStandInInTheAutomaticOne) {
    using enum engine::PixelFormat;
    const TempGameDirs dirs(TempGameDirs::Assets::Empty);
    dirs.putAsset("image/small.png", asText(engine::Image::filled(3, 5, {}).encodePng()));
    const engine::TextureCache& cache = engine::director().textures();

    const auto small = vell_util::addTextureFromSubPath("small.png", "c_idx", "image", false, Rgba4444);
    EXPECT_EQ(small->getPixelFormat(), Rgba4444);
    EXPECT_EQ(cache.getDefaultAlphaPixelFormat(), Automatic);
    EXPECT_EQ(vell_util::addTextureFromSubPath("absent.png", "c_idx", "image", false, Rgba4444)->getPixelFormat(),
              Rgba8888);
}

TEST_F(SpriteTest, BlendOptionsMeetTheBackground) {
    show(SpriteAdvance::create(plainTexture(40, 40, {128, 128, 128})));
    const std::pair<BlendOption, Color3B> cases[] = {
        {BlendOption::None, {128, 255, 0}},       {BlendOption::Additive, {128, 255, 0}},
        {BlendOption::Tint, {128, 0, 0}},         {BlendOption::Lighten, {192, 255, 128}},
        {BlendOption::Multiply, {64, 128, 0}},    {BlendOption::Darken, {64, 128, 0}},
        {BlendOption::ColorAdd, {192, 255, 128}},
    };
    for (const auto& [option, expected] : cases) {
        auto* sprite = show(
            SpriteAdvance::create(plainTexture(40, 40, {128, 255, 0}), {.blend = option, .color = {255, 0, 0, 128}}));
        EXPECT_TRUE(looksLike(pixelAt(5, 5), expected)) << static_cast<int>(option);
        sprite->removeFromParent();
    }
}

TEST_F(SpriteTest, PushesOpacityDownAndFollowsWhileTheFollowerLives) {
    auto* parent = show(SpriteAdvance::create());
    auto* child = SpriteAdvance::create();
    parent->addChild(child);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedColor().a, 64);

    child->setPosition(7, 9);
    parent->setFollower(child);
    step();
    child->removeFromParent();
    step(2);
    EXPECT_EQ(parent->getPosition(), (engine::Vec2{7, 9}));
}

TEST_F(SpriteTest, DrawsANumberAsARowOfDigits) {
    auto* row = SpriteAdvance::create();
    const int width =
        row->setImageNumber("number_a", 1205, {500, 40}, -3, Anchor::RightTop, "dummy.png", "NONE", {}, true);
    const auto pieces = row->getChildren();
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[0]->getPositionX(), 500 - width);

    float pen = pieces[0]->getBoundingBox().maxX();
    for (size_t i = 1; i < pieces.size(); ++i) {
        const auto* frame = vell_graphics::getSpriteFrameFromPath(std::string("number_a") + "1205"[i - 1] + ".png");
        EXPECT_EQ(static_cast<engine::Sprite*>(pieces[i])->getTextureRect(), frame->rect);
        EXPECT_EQ(pieces[i]->getBoundingBox().minX(), pen);
        EXPECT_EQ(pieces[i]->getBoundingBox().maxY(), 40);
        pen += frame->rect.size.width - 3;
    }
    EXPECT_EQ(pen, 500);
}

TEST_F(SpriteTest, AGaugeApproachesItsTargetAndKeepsItsAnchoredEnd) {
    auto* left = showBar(Anchor::Left);
    auto* right = showBar(Anchor::Right);
    auto* bottom = showBar(Anchor::Bottom);
    left->setTargetMove(0.5f, 1, 0);
    right->setTargetMove(0.25f, 1, 1);
    bottom->setTargetMove(2, 0.5f, 1);
    step();
    EXPECT_FLOAT_EQ(left->getTextureRect().size.width, 170);
    EXPECT_EQ(right->getTextureRect(), (Rect{{150, 0}, {50, 20}}));
    EXPECT_EQ(bottom->getTextureRect(), (Rect{{0, 10}, {200, 10}}));

    step(12);
    EXPECT_FALSE(left->isTargetMoving());
    EXPECT_EQ(pixelAt(399, 295), (Color3B{255, 0, 0}));
    EXPECT_NE(pixelAt(401, 295), (Color3B{255, 0, 0}));
}

TEST_F(SpriteTest, AFillingGaugeStartsOverAndCallsBack) {
    auto* bar = showBar(Anchor::Left);
    int wraps = 0;
    bar->setTextureRect({{}, {100, 20}});
    bar->addGaugeRate(1.5f, 1, [&] { ++wraps; });
    for (const auto& [width, expectedWraps] : {std::pair{175, 0}, {50, 1}, {125, 1}, {0, 2}, {0, 2}}) {
        bar->updateGaugeAction(0.25f);
        EXPECT_EQ(bar->getTextureRect().size.width, width);
        EXPECT_EQ(wraps, expectedWraps);
    }
}

TEST_F(SpriteTest, ABackgroundEffectReplacesTheLastAndExpires) {
    auto* bar = showBar(Anchor::Left);
    bar->createBackgroundEffect({200, 20}, 9, 1, {});
    bar->createBackgroundEffect({200, 20}, 1, 1, {});
    EXPECT_EQ(pixelAt(310, 300), engine::kWhite);
    wait(1.1f);
    EXPECT_EQ(bar->getChildCount(), 0);
}

}  // namespace

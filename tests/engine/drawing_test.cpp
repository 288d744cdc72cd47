/*
 * Draws small scenes and compares single pixels with colours worked out by hand, from draw order
 * and blending to clipping, shaders, captures and picture loading. A test shows nodes and then
 * reads pixels, either from one snapshot or through pixelAt without a frame, which sees changes
 * made since the last call. Screen coordinates start at the lower left, whereas Image rows and
 * texture rectangles count from the top. Property lists and the viewport are checked as plain
 * data, without the fixture.
 */
#include <SDL_image.h>

#include "engine/files.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/missing.h"
#include "engine/property_list.h"
#include "engine/render/screen.h"
#include "engine/sprite.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

constexpr Color4B kRed{255, 0, 0};
constexpr Color4B kGreen{0, 255, 0};
constexpr Color4B kBlue{0, 0, 255};
constexpr Color4B kClear{0, 0, 0, 0};

class DrawingTest : public EngineTest {
protected:
    DrawingTest() : EngineTest(TempGameDirs::Assets::Empty) {}

    static ColorLayer* box(Color4B color, Rect place) {
        ColorLayer* layer = make<ColorLayer>(color, place.size);
        layer->setPosition(place.origin);
        return layer;
    }

    // A zero anchor pins the sprite's lower left corner to its position, so pixels can be counted
    // from that corner.
    static Sprite* atOrigin(Sprite* sprite) {
        sprite->setAnchorPoint({});
        return show(sprite);
    }

    /// 20 pixels square: red and green above, blue and clear below.
    static Image quarters() {
        Image image = Image::filled(20, 20, kClear);
        // One index walks the 100 pixels of a quarter: i = 37 sets red at (7, 3), green at (17, 3)
        // and blue at (7, 13). The fourth quarter keeps its clear fill.
        for (int i = 0; i < 100; ++i) {
            image.at(i % 10, i / 10) = kRed;
            image.at(10 + i % 10, i / 10) = kGreen;
            image.at(i % 10, 10 + i / 10) = kBlue;
        }
        return image;
    }
};

// White and green share order 1, so white, added later, wins at x 15 to 19. Blue at -1 lies under
// its red parent and shows only past its right edge. The hidden box would turn the whole view
// green if visibility were ignored.
TEST_F(DrawingTest, ChildrenBelowZeroGoBehindTheirParentAndLaterOnesInFront) {
    Node* parent = show(box(kRed, {{}, {30, 10}}));
    parent->addChild(box(kGreen, {{10, 0}, {10, 10}}), 1);
    parent->addChild(box(kBlue, {{}, {40, 10}}), -1);
    parent->addChild(box(withAlpha(kWhite), {{15, 0}, {5, 10}}), 1);
    show(box(kGreen, kViewRect))->setVisible(false);

    const Image frame = director().snapshot();
    EXPECT_EQ(pixelAt(frame, 5, 5), kRed.rgb());
    EXPECT_EQ(pixelAt(frame, 12, 5), kGreen.rgb());
    EXPECT_EQ(pixelAt(frame, 17, 5), kWhite);
    EXPECT_EQ(pixelAt(frame, 35, 5), kBlue.rgb());
    EXPECT_EQ(pixelAt(frame, 5, 10), kBlack);
}

// The expected values follow from a source already multiplied by its alpha: {200, 0, 100} at 128
// becomes about {100, 0, 50}, which is what kNoBlend leaves. With OneMinusDstColor and One, red is
// 100 * 155 / 255 + 100, about 161.
TEST_F(DrawingTest, BlendFactorsMixWithWhatIsBehind) {
    using enum BlendFactor;
    show(box({100, 100, 100}, kViewRect));
    Sprite* sprite = atOrigin(make<Sprite>(plainTexture(8, 8, {200, 0, 100, 128})));
    const std::pair<Blend, Color3B> cases[] = {{kNormalBlend, {150, 50, 100}},
                                               {{SrcAlpha, OneMinusSrcAlpha}, {150, 50, 100}},
                                               {{SrcAlpha, One}, {200, 100, 150}},
                                               {kMultiplyBlend, {89, 50, 69}},
                                               {{OneMinusDstColor, One}, {161, 100, 130}},
                                               {{SrcColor, One}, {139, 100, 110}},
                                               {{DstColor, DstAlpha}, {139, 100, 120}},
                                               {kNoBlend, {100, 0, 50}}};
    for (const auto& [blend, expected] : cases) {
        sprite->setBlend(blend);
        EXPECT_TRUE(looksLike(pixelAt(4, 4), expected));
    }
}

TEST_F(DrawingTest, ColourAndOpacityCascadeOnlyWhenAsked) {
    Node* parent = show(make<Node>());
    parent->setColor({255, 0, 255});
    parent->setOpacity(128);
    Node* child = box(withAlpha(kWhite), kViewRect);
    parent->addChild(child);
    EXPECT_EQ(pixelAt(1, 1), kWhite);
    // Opacity alone dims white to 128 over black. The colour flag then removes the green, while
    // the displayed colour keeps channels of 255 with the opacity in its alpha.
    parent->setCascadeOpacity(true);
    EXPECT_TRUE(looksLike(pixelAt(1, 1), {128, 128, 128}));
    parent->setCascadeColor(true);
    EXPECT_TRUE(looksLike(pixelAt(1, 1), {128, 0, 128}));
    EXPECT_EQ(child->getDisplayedColor(), (Color4B{255, 0, 255, 128}));
}

// Sprites of one texture may share a batch, so the tint has to belong to the sprite and not to the
// batch.
TEST_F(DrawingTest, ATintedSpriteKeepsItsTintBesideAPlainOneOfTheSameTexture) {
    const TexturePtr texture = plainTexture(8, 8, withAlpha(kWhite));
    atOrigin(make<Sprite>(texture))->setColor(kRed.rgb());
    atOrigin(make<Sprite>(texture))->setPositionX(8);
    EXPECT_EQ(pixelAt(4, 4), kRed.rgb());
    EXPECT_EQ(pixelAt(12, 4), kWhite);
}

TEST_F(DrawingTest, ASpriteShowsItsRectangleUprightOrFlipped) {
    Sprite* sprite = atOrigin(make<Sprite>(std::make_shared<Texture>(quarters())));
    EXPECT_EQ(pixelAt(9, 10), kRed.rgb());
    EXPECT_EQ(pixelAt(9, 9), kBlue.rgb());
    sprite->setFlippedX(true);
    EXPECT_EQ(pixelAt(9, 10), kGreen.rgb());
    // Both flips together turn the picture half round, which brings the blue lower left quarter to
    // the upper right.
    sprite->setFlippedY(true);
    EXPECT_EQ(pixelAt(10, 10), kBlue.rgb());

    // Counted from the top left, this is the green quarter. The sprite shrinks with its rectangle,
    // which leaves x = 15 black.
    sprite->setTextureRect({{10, 0}, {10, 10}});
    EXPECT_EQ(pixelAt(5, 5), kGreen.rgb());
    EXPECT_EQ(pixelAt(15, 5), kBlack);
}

// Four bits a channel keep one hex digit, which is doubled on the way back: 0x12 becomes 1 and
// then 0x11. The second sprite shows the same colour unreduced in the default format.
TEST_F(DrawingTest, AHalfSizeFormatKeepsSixteenShadesAChannel) {
    constexpr Color4B kColour{0x12, 0x34, 0x56};
    // An odd width gives rows that do not end on four bytes.
    atOrigin(make<Sprite>(std::make_shared<Texture>(Image::filled(5, 5, kColour), PixelFormat::Rgba4444)));
    atOrigin(make<Sprite>(std::make_shared<Texture>(Image::filled(5, 5, kColour))))->setPositionX(5);
    EXPECT_EQ(pixelAt(2, 2), (Color3B{0x11, 0x33, 0x55}));
    EXPECT_EQ(pixelAt(7, 2), kColour.rgb());
}

TEST_F(DrawingTest, APictureFileIsMeasuredAtOnceAndItsDamageShowsWhenDrawn) {
    const Bytes file = quarters().encodePng();
    EXPECT_EQ(Texture::fromFile({file.begin(), file.end() - 1 - file.size() / 4}), nullptr);

    Bytes spoiled = file;
    // This is the first byte of the compressed pixels. Flipping it leaves the header readable, so
    // the size is still known, but the pixels cannot be unpacked and nothing is drawn.
    spoiled[asText(file).find("IDAT") + 4] ^= 0xFF;
    Sprite* sprite = atOrigin(make<Sprite>(Texture::fromFile(spoiled)));
    EXPECT_EQ(sprite->getContentSize(), (Size{20, 20}));
    EXPECT_EQ(pixelAt(9, 10), kBlack);

    atOrigin(make<Sprite>(Texture::fromFile(file)));
    EXPECT_EQ(pixelAt(9, 10), kRed.rgb());
}

TEST_F(DrawingTest, AScaledPictureKeepsItsPlaceAndShowsNoFringe) {
    Image image = Image::filled(16, 16, kClear);
    image.at(3, 10) = withAlpha(kWhite);
    atOrigin(make<Sprite>(std::make_shared<Texture>(image)))->setScale(9);
    // Row 10 from the top is row 5 from the bottom, so the white texel's centre lands at 9 * (3.5,
    // 5.5) = (31.5, 49.5). Pixel 37 is 6 of 9 pixels towards the clear neighbour and gets a third
    // of the white, 85.
    EXPECT_TRUE(looksLike(pixelAt(31, 49), kWhite));
    EXPECT_TRUE(looksLike(pixelAt(37, 49), {85, 85, 85}, 4));

    // On white the dot must vanish. Mixing colours without regard to alpha would let the black of
    // the clear texels leave a grey ring.
    scene()->addChild(box(withAlpha(kWhite), kViewRect), -1);
    const Image frame = director().snapshot();
    for (int x = 15; x < 50; ++x) EXPECT_TRUE(looksLike(pixelAt(frame, x, 49), kWhite));
}

// The inner box starts at (20, 0) on screen, so both clips together leave x 20 to 29 and y 10 to
// 29. The red pixels are opposite corners of that area, and the four blue ones lie just past its
// sides. Green, shown last, proves the clip has ended.
TEST_F(DrawingTest, ClipsNestAndEndWithTheirNode) {
    show(box(kBlue, kViewRect));
    Node* outer = show(box(kClear, {{10, 10}, {20, 20}}));
    Node* inner = box(kClear, {{10, -10}, {100, 100}});
    outer->setClipping(true);
    inner->setClipping(true);
    outer->addChild(inner);
    inner->addChild(box(kRed, {{-1000, -1000}, {3000, 3000}}));
    show(box(kGreen, {{50, 50}, {5, 5}}));

    const Image frame = director().snapshot();
    EXPECT_EQ(pixelAt(frame, 20, 10), kRed.rgb());
    EXPECT_EQ(pixelAt(frame, 29, 29), kRed.rgb());
    for (const auto& [x, y] : {std::pair(19, 15), {30, 15}, {25, 9}, {25, 30}}) {
        EXPECT_EQ(pixelAt(frame, x, y), kBlue.rgb());
    }
    EXPECT_EQ(pixelAt(frame, 52, 52), kGreen.rgb());
}

TEST_F(DrawingTest, SpritesOfOneTextureShareBatchesAndACoveredSceneIsDropped) {
    const TexturePtr texture = plainTexture(2, 2, {255, 0, 0, 254});
    // At four vertices each, 17,001 sprites make 68,004, more than the 65,536 that 16-bit indices
    // can tell apart. The last sprite stands alone to show that the second batch is drawn too.
    for (int i = 0; i < 17000; ++i) atOrigin(make<Sprite>(texture));
    atOrigin(make<Sprite>(texture))->setPosition(100, 100);
    Renderer renderer;
    director().drawScene(renderer, 1);
    EXPECT_EQ(renderer.batches().size(), 2);
    EXPECT_TRUE(looksLike(pixelAt(100, 100), kRed.rgb()));

    // An opaque box over the whole view leaves only its own four vertices to draw.
    show(box(kBlue, kViewRect));
    director().drawScene(renderer, 1);
    EXPECT_EQ(renderer.vertices().size(), 4);
}

TEST_F(DrawingTest, AShaderGetsItsUniformsAndABrokenOneIsLoggedAndPassedOver) {
    const std::string vertex = R"(uniform mat4 u_projection; attribute vec2 a_position;
                                  void main() { gl_Position = u_projection * vec4(a_position, 0.0, 1.0); })";
    const auto shader =
        std::make_shared<Shader>(vertex, R"(precision mediump float; uniform vec4 arg; uniform float time;
                                                            void main() { gl_FragColor = arg + vec4(time, 0, 0, 0); })");
    // The shader adds time to the red of arg, giving (0.5, 0, 1), so none of the sprite's green
    // may show.
    shader->setUniform("arg", Shader::Vec4{0, 0, 1, 1});
    shader->setUniform("time", 0.5f);
    Sprite* sprite = atOrigin(make<Sprite>(plainTexture(8, 8, kGreen)));
    sprite->setShader(shader);
    EXPECT_TRUE(looksLike(pixelAt(4, 4), {128, 0, 255}));

    std::string logged;
    setLogSink([&](std::string_view, std::string_view text) { logged += text; });
    sprite->setShader(std::make_shared<Shader>(vertex, "nonsense"));
    EXPECT_EQ(pixelAt(4, 4), kGreen.rgb());
    // The sink refers to a local string and must be gone before that string is.
    setLogSink({});
    EXPECT_THAT(logged, testing::HasSubstr("shader"));
}

TEST_F(DrawingTest, ACaptureWritesTheNextFrameAndReplacesTheCachedPicture) {
    Node* background = show(box(kRed, kViewRect));
    // Both rounds use one file name, so the second sees blue only if the picture cached by the
    // first is replaced.
    for (const Color4B color : {kGreen, kBlue}) {
        TexturePtr captured;
        director().captureToFile("shot.png", [&](bool succeeded, const std::string& path) {
            if (succeeded) captured = director().textures().load(path);
        });
        // The colour changes after the request, so only a frame drawn later, by step, can show it.
        background->setColor(color.rgb());
        step();
        ASSERT_TRUE(captured);
        EXPECT_EQ(captured->getSize(), kViewSize);
        EXPECT_EQ(captured->pixels().at(3, 3), color);
    }

    std::optional<bool> answer;
    director().captureToFile("no/folder.png", [&](bool succeeded, const std::string&) { answer = succeeded; });
    step();
    EXPECT_EQ(answer, false);
}

TEST_F(DrawingTest, ASheetRegistersItsFramesAndADamagedOneNone) {
    const auto sheet = [](const std::string& frame) {
        return "<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>" + frame +
               "</string></dict></dict></dict></plist>";
    };
    SpriteFrameCache& frames = director().spriteFrames();
    // In turn: a frame wider than the texture, one without a size, a list cut off inside a tag,
    // and no text at all.
    for (const std::string& damaged :
         {sheet("{{0,0},{99,1}}"), sheet("{{0,0}}"), sheet("").substr(0, 40), std::string()}) {
        EXPECT_FALSE(frames.addSheet(damaged, plainTexture(20, 20, kRed)));
    }
    EXPECT_EQ(frames.find("a.png"), nullptr);

    dirs_.putAsset("sheet.plist", sheet("{{10,0},{10,8}}"));
    dirs_.putAsset("sheet.png", asText(quarters().encodePng()));
    // The list names no picture, so sheet.png has to be found from the sheet's own name.
    ASSERT_TRUE(frames.loadSheet("sheet.plist"));
    EXPECT_EQ(atOrigin(make<Sprite>(*frames.find("a.png")))->getContentSize(), (Size{10, 8}));
    EXPECT_EQ(pixelAt(4, 4), kGreen.rgb());
}

TEST_F(DrawingTest, AJpegPictureIsRead) {
    const std::string path = getWritablePath() + "banner.jpg";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
    IMG_SaveJPG(surface, path.c_str(), 100);
    SDL_FreeSurface(surface);

    const TexturePtr texture = director().textures().load(path);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getSize(), (Size{5, 3}));
    EXPECT_GT(texture->pixels().at(4, 2).r, 250);
    EXPECT_LT(texture->pixels().at(4, 2).b, 5);
}

TEST_F(DrawingTest, ADamagedPictureIsRefusedAndReported) {
    const Bytes png = quarters().encodePng();
    dirs_.putAsset("cut.png", asText(png).substr(0, png.size() / 2));
    dirs_.putAsset("cut.jpg", "\xFF\xD8\xFF\xE0");
    for (const char* name : {"cut.png", "cut.jpg", "absent.png"}) EXPECT_FALSE(director().textures().load(name));
    // The report is in order of name, not of loading.
    EXPECT_THAT(missingResources(), testing::ElementsAre("picture:absent.png", "picture:cut.jpg", "picture:cut.png"));
}

TEST(PropertyListTest, ReadsScalarsAndFallsBackForWhatIsAbsentOrNoNumber) {
    const auto list = PropertyList::parse(R"(<?xml version="1.0"?><plist><dict>
        <key>life</key><real>1.5</real> <key>on</key><true/> <key>huge</key><real>1e99</real>
        <key>list</key><array><integer>-3</integer><string>nan</string></array></dict></plist>)");
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)["life"].asFloat(), 1.5f);
    EXPECT_TRUE((*list)["on"].asBool());
    // A number too large for an int gives the default, whereas Json::asInt gives the nearest int.
    EXPECT_EQ((*list)["huge"].asInt(7), 7);
    EXPECT_EQ((*list)["list"].entries().at(0).asInt(), -3);
    EXPECT_EQ((*list)["list"].entries().at(1).asFloat(2), 2);
    EXPECT_EQ((*list)["absent"]["deeper"].asFloat(4), 4);
    EXPECT_FALSE(PropertyList::parse("<plist><dict><key>alone</key></dict></plist>"));
}

// Both results fit a view of 640 by 1136 points. The wide surface is limited by its height, at
// half a pixel a point, with bars of (1920 - 320) / 2 = 800. The tall one is limited by its width,
// at two pixels a point, with bars of (3000 - 2272) / 2 = 364.
TEST(ViewportTest, TheViewIsLetterBoxedInAnySurface) {
    const Viewport wide = Viewport::fitInto(1920, 568);
    EXPECT_EQ(std::tuple(wide.x, wide.y, wide.width, wide.height), std::tuple(800, 0, 320, 568));
    const Viewport tall = Viewport::fitInto(1280, 3000);
    EXPECT_EQ(std::tuple(tall.x, tall.y, tall.pixelsPerPoint()), std::tuple(0, 364, 2.f));
}

}  // namespace

/*
 * Text is tested from the bottom up: line breaking and UTF-8 as plain functions, then labels,
 * bitmap labels and edit boxes in a running engine. The layout tests use made-up metrics, so their
 * results follow by arithmetic and depend on no font. The engine tests mostly take a snapshot and
 * measure the box around pixels of one exact colour, which gives the place and size of what was
 * really drawn.
 */
#include "engine/bitmap_label.h"
#include "engine/edit_box.h"
#include "engine/label.h"
#include "engine/missing.h"
#include "engine/renderer.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

constexpr char kFont[] = "fonts/JingDianZhongYuanJian.ttf";
constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kBlue{0, 0, 255};

// With letters 10 wide, a width of 70 holds seven of them.
const TextMetrics kTenWide{.lineHeight = 20, .ascent = 15, .advance = [](char32_t, char32_t) { return 10.f; }};

/// The text with "|" wherever a line begins after the first.
std::string wrapped(const std::string& text, float width) {
    const TextLayout layout = layOutText(decodeUtf8(text), kTenWide, {.size = {width, 0}});
    std::u32string result;
    for (size_t i = 0; i < layout.letters.size(); ++i) {
        // Heights grow upwards, so a pen lower than the one before marks a new line.
        if (i > 0 && layout.letters[i].pen.y < layout.letters[i - 1].pen.y) result += U'|';
        result += layout.letters[i].code;
    }
    return encodeUtf8(result);
}

TEST(TextLayoutTest, WrapsBetweenWordsAndInsideThoseThatAreTooLong) {
    // "one two " is eight letters long, but the blank at the wrap does not count against the
    // width.
    EXPECT_EQ(wrapped("one two three", 70), "one two |three");
    // A width of 0 means no limit.
    EXPECT_EQ(wrapped("one two three", 0), "one two three");
    EXPECT_EQ(wrapped("a longword", 50), "a |longw|ord");
    EXPECT_EQ(wrapped("a\nb c", 100), "a\n|b c");
    // Even where no letter fits, a line takes one, so the layout moves forward.
    EXPECT_EQ(wrapped("ab", 1), "a|b");
    // Chinese text may break between letters, so the part that fits stays on the first line.
    EXPECT_EQ(wrapped("a 小狗狗", 40), "a 小狗|狗");
}

TEST(TextLayoutTest, AlignsLinesInTheBoxWithoutTheBlankAtAWrap) {
    const TextLayout layout = layOutText(U"abc de", kTenWide, {{40, 100}, HAlign::Right, VAlign::Center});
    // "abc" is 30 wide and ends at 40, so it starts at 10. Two lines of 20 centred in 100 begin at
    // height 70, and the ascent of 15 puts the first baseline at 55 and the next at 35.
    EXPECT_EQ(layout.letters[0].pen, (Vec2{10, 55}));
    EXPECT_EQ(layout.letters[4].pen, (Vec2{20, 35}));
    EXPECT_EQ(layOutText(U"abc\nd", kTenWide, {}).size, (Size{30, 40}));
}

TEST(Utf8Test, KeepsEveryLengthOfLetterAndDropsMalformedBytes) {
    EXPECT_EQ(decodeUtf8("aé狗🐕"), U"aé狗🐕");
    EXPECT_EQ(encodeUtf8(U"aé狗🐕"), "aé狗🐕");
    // A stray continuation byte, an overlong form, a surrogate half and a letter cut short. The
    // letters between them must not be hexadecimal digits, as the escape before them would swallow
    // those.
    EXPECT_EQ(decodeUtf8("\x80x\xC0\xAFy\xED\xA0\x80z\xE7\x8B"), U"xyz");
}

class LabelTest : public EngineTest {
protected:
    static Label* showLabel(const std::string& text) {
        Label* label = show(Label::create(text, kFont, 60));
        label->setPosition(100, 100);
        return label;
    }

    /// The box around the pixels of exactly that colour, near the label.
    static Rect inkOf(Color3B color) {
        // Taken once and searched in memory, as a snapshot for each of the 40,000 pixels would be
        // far too slow.
        const Image frame = director().snapshot();
        // If no pixel matches, the low corner stays beyond the high one, the size turns negative
        // and the box counts as empty.
        Vec2 low{999, 999}, high;
        for (int i = 0; i < 200 * 200; ++i) {
            // Exact equality leaves out the blended pixels along smooth edges, hence the
            // tolerances in the tests.
            if (pixelAt(frame, i % 200, i / 200) != color) continue;
            low = {std::min<float>(low.x, i % 200), std::min<float>(low.y, i / 200)};
            high = {std::max<float>(high.x, i % 200 + 1), std::max<float>(high.y, i / 200 + 1)};
        }
        return {low, {high.x - low.x, high.y - low.y}};
    }
};

TEST_F(LabelTest, TheSizeIsRightAtOnceAndHoldsTheInk) {
    Label* label = showLabel("H");
    const float oneLetter = label->getContentSize().width;
    label->setString("HHH");
    EXPECT_NEAR(label->getContentSize().width, 3 * oneLetter, 3);

    const Rect ink = inkOf(kWhite);
    EXPECT_TRUE(label->getBoundingBox().contains(ink));
    EXPECT_LT(ink.center().distance({100, 100}), 6);
    // The ink is a little narrower than three full letters because each has blank space at its
    // sides.
    EXPECT_GT(ink.size.width, 2.5 * oneLetter);

    label->setScale(0.5f);
    EXPECT_NEAR(inkOf(kWhite).size.width, ink.size.width / 2, 3);
}

TEST_F(LabelTest, OutlineShadowAndGlowLieAroundAndBehindTheFace) {
    Label* label = showLabel("H");
    const Rect face = inkOf(kWhite);
    label->setOutline(withAlpha(kRed), 3);
    EXPECT_EQ(inkOf(kWhite), face);
    // Three more pixels above and three below make 6, while the white face keeps its place.
    EXPECT_NEAR(inkOf(kRed).size.height, face.size.height + 6, 1);

    // Without this the red outline would remain and the next effect would be measured together
    // with it.
    label->clearEffects();
    label->setShadow(withAlpha(kBlue), {20, -10});
    EXPECT_EQ(inkOf(kBlue).maxX(), face.maxX() + 20);
    EXPECT_EQ(inkOf(kBlue).minY(), face.minY() - 10);

    label->clearEffects();
    label->setGlow(withAlpha(kBlue));
    // Three pixels left of the face the glow must be partly faded: neither black nor full blue.
    const Color3B halo = pixelAt(static_cast<int>(face.minX()) - 3, 100);
    EXPECT_TRUE(halo.r == 0 && halo.b > 20 && halo.b < 235) << testing::PrintToString(halo);
}

TEST_F(LabelTest, EachLetterHasItsOwnColourAndOpacity) {
    Label* label = showLabel("HHH");
    label->getLetter(0)->setColor(kRed);
    label->getLetter(1)->setOpacity(0);
    label->setColor(kBlue);
    // From here on the label's blue is not mixed into the letters. Otherwise the red one would
    // turn black and the white one blue.
    label->setLettersKeepColor(true);
    EXPECT_LT(inkOf(kRed).maxX(), 85);
    EXPECT_GT(inkOf(kRed).size.width, 10);
    EXPECT_GT(inkOf(kWhite).minX(), 115);
    EXPECT_GT(inkOf(kWhite).size.width, 10);

    label->setString("H");
    // Letters are children tagged with their index. Shortening the text removes the surplus ones,
    // while the first keeps the colour it was given.
    EXPECT_EQ(label->getChildByTag(1), nullptr);
    EXPECT_EQ(label->getLetter(1), nullptr);
    EXPECT_EQ(label->getLetter(0)->getColor(), kRed);
}

TEST_F(LabelTest, LettersThatTheFontLacksComeFromAFallback) {
    const auto font = director().fonts().load(kFont);
    for (const char32_t letter : {U'狗', U'Ж'}) {
        // Compares addresses: the letter must come from a different typeface object than the one
        // that serves "a".
        EXPECT_NE(&font->typefaceFor(letter), &font->typefaceFor(U'a'));
        EXPECT_TRUE(font->typefaceFor(letter).has(letter));
    }
    showLabel("狗");
    EXPECT_GT(inkOf(kWhite).size.width, 45);
}

TEST_F(LabelTest, GlyphsAreRasterisedForTheResolutionBeingDrawn) {
    showLabel("H");
    Renderer renderer;
    director().drawScene(renderer, 2);
    const Vertex &low = renderer.vertices().at(0), &high = renderer.vertices().at(2);
    // Vertices 0 and 2 are opposite corners of the first glyph. Texture coordinates grow
    // downwards, so the lower corner has the larger one. At scale 2 the glyph needs twice as many
    // texels as it has points in height.
    const float texels = (low.texCoord.y - high.texCoord.y) * renderer.batches()[0].material.texture->getSize().height;
    EXPECT_EQ(texels, 2 * (high.position.y - low.position.y));
}

TEST_F(LabelTest, ADamagedFontIsRefusedAndReported) {
    dirs_.putWritable("bad.ttf", "no font at all");
    EXPECT_EQ(Label::create("a", dirs_.writable() / "bad.ttf", 20), nullptr);
    EXPECT_EQ(BitmapLabel::create("a", dirs_.writable() / "bad.ttf"), nullptr);
    // Both kinds of label fail on the same file, but it is reported once.
    EXPECT_EQ(missingResources().size(), 1);
}

TEST_F(LabelTest, ASizeBeyondTheScreenIsRefused) {
    EXPECT_EQ(Label::create("a", kFont, 1e9f), nullptr);
    EXPECT_NE(Label::create("a", kFont, 1000), nullptr);
}

TEST_F(LabelTest, ABitmapFontPlacesItsGlyphsByOffsetAndAdvance) {
    dirs_.putWritable("page.png", asText(Image::filled(8, 8, withAlpha(kRed)).encodePng()));
    dirs_.putWritable("tiny.fnt",
                      "common lineHeight=10\npage id=0 file=\"page.png\"\n"
                      "char id=65 x=1 y=1 width=4 height=5 xoffset=1 yoffset=2 xadvance=7\n");
    BitmapLabel* label = show(BitmapLabel::create("A?A", dirs_.writable() / "tiny.fnt"));
    label->setAnchorPoint({});
    // "?" is not in the font and takes no room, so the width is 7 + 7.
    EXPECT_EQ(label->getContentSize(), (Size{14, 10}));
    // The first glyph starts at x = 1 and the second at 7 + 1, ending at 12. Its top lies 2 below
    // the line's top at 10, so it spans the heights 3 to 8.
    EXPECT_EQ(inkOf(kRed), (Rect{{1, 3}, {11, 5}}));
}

TEST_F(LabelTest, AnEditBoxOfNoSizeTakesTheKeyboardUntilItLeaves) {
    Input& input = director().input();
    EditBox* box = show(make<EditBox>());
    box->setFont(kFont, 60);
    box->setPosition(100, 100);
    box->setMaxLength(4);
    box->setAllCapitals(true);
    std::string returned;
    box->setReturnCallback([&] { returned = box->getText(); });

    input.typeText("unheard");
    box->focus();
    input.composeText("go");
    // The line break is dropped and small letters become capitals. The limit of 4 counts letters
    // and not bytes, so "c" no longer fits, and the unfinished composition "go" takes no part.
    input.typeText("a\n狗b狗c");
    EXPECT_EQ(box->getText(), "A狗B狗");
    hitKey(Key::Backspace);
    hitKey(Key::Enter);
    EXPECT_EQ(returned, "A狗B");
    // Text is clipped to the box, and a box of no size shows none, though it can still be typed
    // into.
    EXPECT_TRUE(inkOf(kWhite).isEmpty());

    box->removeFromParent();
    // The input object must let go of the box here, or it would later send keys to a destroyed
    // node.
    EXPECT_EQ(input.focus(), nullptr);
}

TEST_F(LabelTest, ATappedEditBoxShowsTheEndOfItsTextWithinItsBounds) {
    EditBox* box = show(make<EditBox>(Size{100, 80}));
    box->setFont(kFont, 60);
    box->setFontColor(kRed);
    box->setPosition(100, 100);
    // The box reaches from 50 to 150, so this tap misses it and the next one hits.
    tap({160, 100});
    EXPECT_FALSE(box->hasFocus());
    tap({140, 100});
    // The ten blanks fill the box by themselves. If it showed the start of the text, no ink would
    // be seen.
    director().input().typeText("          HHHH");
    EXPECT_GT(inkOf(kRed).size.width, 60);
    EXPECT_TRUE(box->getBoundingBox().contains(inkOf(kRed)));
}

}  // namespace

#include <gmock/gmock.h>

#include "nodes/talk_text_label.h"
#include "nodes/text_field_advance.h"
#include "nodes/utf8_measures.h"
#include "support/engine_fixture.h"

using engine::Color3B;
using testing::ElementsAre;

namespace {

constexpr Color3B kDefault{240, 234, 210};
constexpr Color3B kRed{255, 37, 47};

class TextTest : public EngineTest {
protected:
    static std::vector<std::string> linesOf(const TalkTextLabel* label, size_t page = 0) {
        std::vector<std::string> lines;
        for (const TextAdvance* line : label->getPages().at(page).lines) lines.push_back(line->getString());
        return lines;
    }
    static engine::Node* letter(const TalkTextLabel* label, int index) {
        return label->getPages()[0].lines[0]->getLetter(index);
    }
    static bool isOnScreen(Color3B color) {
        return std::ranges::count(engine::director().snapshot().pixels, engine::withAlpha(color)) > 0;
    }
};

TEST(Utf8MeasuresTest, CountsBytesAndWidths) {
    const std::pair<unsigned char, int> lengths[] = {{0x41, 1}, {0xC3, 2}, {0xE2, 3}, {0xF0, 4}, {0xF8, 5},
                                                     {0xFC, 6}, {0x80, 0}, {0xFE, 0}, {0xFF, 0}};
    for (const auto& [byte, length] : lengths) EXPECT_EQ(getLength(byte), length) << int{byte};
    EXPECT_EQ(getAsciiLength("€a\x80"), 3);
}

TEST_F(TextTest, TheReturnKeyCutsAFieldToItsWidth) {
    const std::tuple<int, std::string, std::string> cases[] = {
        {3, "abcd", "abc"}, {3, "a€b", "a€"}, {2, "a€", "a"}, {1, "€a", "€a"}, {0, "abcd", "abcd"},
    };
    auto* field = show(TextFieldAdvance::create("", {}, "JingDianZhongYuanJian", 18));
    for (const auto& [limit, typed, kept] : cases) {
        field->setString("");
        field->setSpaceLengthLimit(limit);
        field->attachWithIME();
        engine::director().input().typeText(typed);
        hitKey(engine::Key::Enter);
        EXPECT_EQ(field->getString(), kept) << typed;
    }
}

TEST_F(TextTest, NumberAnimationsKeepTheirOwnTime) {
    auto* first = show(TextAdvance::create("", {}));
    auto* second = show(TextAdvance::create("", {}));
    first->runNumberAnimation(2, 0, 1000);
    engine::director().step(0.5f);
    second->setSimpleNumber(true);
    second->runNumberAnimation(0, 0, 1230000, "W", "E");
    engine::director().step(0.5f);
    EXPECT_EQ(first->getString(), "500");
    EXPECT_THAT(second->getString(), testing::StartsWith("123W"));

    wait(1.1f);
    EXPECT_EQ(first->getString(), "1000");
    EXPECT_FALSE(first->isScheduled("update_number"));
}

TEST_F(TextTest, MarkupColoursLettersThatShowOnceRevealed) {
    auto* label = show(TalkTextLabel::create("a<sparkle><>b< Color_Red , x>cd", 60, 70, 0, 0));
    label->setPosition(100, 100);
    label->setColor({0, 0, 255});
    EXPECT_THAT(linesOf(label), ElementsAre("abcd"));
    EXPECT_FALSE(isOnScreen(kDefault));

    label->setVisibleToLength(2);
    EXPECT_TRUE(isOnScreen(kDefault));
    EXPECT_FALSE(isOnScreen(kRed));
    label->setVisibleToLength(label->getLabelLength());
    EXPECT_TRUE(isOnScreen(kRed));

    label->setOpacity(128);
    label->setOpacity(128);
    EXPECT_EQ(letter(label, 0)->getOpacity(), 64);

    label->addString("e");
    EXPECT_EQ(letter(label, 4)->getColor(), kRed);
    label->setString("f");
    EXPECT_EQ(letter(label, 0)->getColor(), kDefault);
}

TEST_F(TextTest, LinesFillPages) {
    auto* label = TalkTextLabel::create("one\ntwo<return>1 < 2 €", 22, 28, 0, 60);
    EXPECT_THAT(linesOf(label, 0), ElementsAre("one", "two"));
    EXPECT_THAT(linesOf(label, 1), ElementsAre("1 < 2 €"));
    EXPECT_EQ(label->getLabelLength(), 6);
    label->setAnchorPoint({0.5f, 0.5f});
    EXPECT_EQ(label->getPages()[0].node->getPosition(), (engine::Vec2{-label->getTextSize().width / 2, 28}));

    ASSERT_TRUE(label->hasNextViewPage());
    label->moveNextViewPage();
    EXPECT_FALSE(label->hasNextViewPage());
    EXPECT_FALSE(label->getPages()[0].node->isVisible());
    EXPECT_EQ(label->getLabelLength(), 7);
    label->moveNextViewPage();
    EXPECT_EQ(label->getTextSize(), engine::Size{});
}

TEST_F(TextTest, LinesWrapBeforeTheLetterThatDoesNotFit) {
    const float threeLetters = TalkTextLabel::create("mmm", 22, 28, 0, 0)->getTextSize().width;
    EXPECT_THAT(linesOf(TalkTextLabel::create("mmmmm", 22, 28, threeLetters, 0)), ElementsAre("mmm", "mm"));
    EXPECT_THAT(linesOf(TalkTextLabel::create("mm", 22, 28, 1, 0)), ElementsAre("m", "m"));
    EXPECT_EQ(TalkTextLabel::create("m", 0, 28, 0, 0), nullptr);
}

}  // namespace

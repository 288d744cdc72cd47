/*
 * Pins the text and number helpers, including results that differ from the standard functions of
 * similar purpose. Most cases are tables of input and expected text. The last tests shorten large
 * amounts, with unit words taken from a hook or passed by the caller.
 */
#include <gmock/gmock.h>

#include "core/hooks.h"
#include "core/number_text.h"
#include "core/text.h"

using namespace vell_util;
using testing::ElementsAre;

TEST(Text, ReplacementNeverSearchesWhatItPutIn) {
    EXPECT_EQ(replaceString("aaa", "aa", "b"), "ba");
    // The search resumes after the inserted text. Otherwise replacing "b" by "bb" would find a new
    // match each time and not end.
    EXPECT_EQ(replaceString("abc", "b", "bb"), "abbc");
    EXPECT_EQ(replaceString("abc", "", "x"), "abc");
    std::string text = "a\\nb\nc";
    replaceNewLine(text);
    EXPECT_EQ(text, "a\nb\nc");
}

TEST(Text, TrimmingAndCase) {
    EXPECT_EQ(trim("\x16 a b\r\n"), "a b");
    // Case changes affect ASCII letters here, and the accented letter passes through unchanged.
    EXPECT_EQ(toProperCase("hELLO É"), "Hello É");
    EXPECT_EQ(toCapitalCase("_DOG _ house_"), "DogHouse");
    EXPECT_TRUE(getBooleanByString("tRuE"));
    EXPECT_FALSE(getBooleanByString(" true"));
}

TEST(Text, AtollGathersEveryDigit) {
    // After leading blanks and a sign, other characters are skipped and the digits joined, so
    // "12.5" gives 125 and "5-3" gives 53. Too many digits wrap around: 2^64 + 1 gives 1.
    const std::pair<const char*, std::int64_t> cases[] = {
        {" \t-12ab3", -123}, {"1,234", 1234}, {"12.5", 125}, {"5-3", 53}, {"", 0}, {"18446744073709551617", 1}};
    for (const auto& [text, value] : cases) EXPECT_EQ(stringToInt64(text), value) << text;
    EXPECT_EQ(stringToInt("12.5"), 12);
    EXPECT_EQ(stringToDouble("12.5x"), 12.5);
}

TEST(Text, KeysAndNumberLists) {
    EXPECT_EQ(getKeyValueString("hp:100, mp:50", "mp"), "50");
    // A key that is the tail of a longer one is passed over. As the next lines show, a blank alone
    // does not start an entry, and a value ends at a blank.
    EXPECT_EQ(getKeyValueString("a:1,bkey:2,key:3", "key"), "3");
    EXPECT_EQ(getKeyValueString("ahp:1 hp:2", "hp"), "");
    EXPECT_EQ(getKeyValueString("hp: 100", "hp"), "");
    EXPECT_EQ(getStringWithoutNumber("Level 12", true), "Level ");

    int numbers[4] = {};
    // Runs of digits and minus signs count as numbers: "--" gives 0 and "5-3" stops at 5. The
    // array is then full, so the 500 digits are not stored.
    stringToIntegerArr("x=12,y=-3;--;5-3;" + std::string(500, '9'), numbers);
    EXPECT_THAT(numbers, ElementsAre(12, -3, 0, 5));
}

TEST(Text, Splitting) {
    const auto pieces = [](const std::string& text, int limit) {
        std::vector<std::string> result;
        splitWithLimit(text, ',', limit, result);
        return result;
    };
    // Pieces are trimmed, and an empty one is kept except at the end. A limit of 0 means no limit.
    EXPECT_THAT(pieces(",a ,, b,", 0), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(pieces("  ", 0), ElementsAre());
    EXPECT_THAT(pieces("a,b,c,d", 3), ElementsAre("a", "b", "c,d"));
    EXPECT_THAT(pieces("a,b,", 3), ElementsAre("a", "b"));
    // A limit of 1 still gives two pieces, and the remainder stops at the line break.
    EXPECT_THAT(pieces("a,b,c\nd", 1), ElementsAre("a", "b,c"));
}

TEST(NumberText, PlainForms) {
    EXPECT_EQ(doubleToString(-0.25), "-0.250000");
    EXPECT_EQ(numberToString(1234567.0), "1.23457e+06");
    EXPECT_EQ(numberToString(1234567), "1234567");
    // The check looks at the characters and not their order, so a true result does not mean that
    // the text can be converted.
    EXPECT_TRUE(isNumberString("+-1.2.3"));
    EXPECT_FALSE(isNumberString("1e5"));
}

TEST(NumberText, ShortensWithTheTextTablesWords) {
    // The stub returns the key's number in angle brackets, so the expected texts show which power
    // of ten was looked up.
    coreHooks().text = [](const std::string& key) { return "<" + replaceString(key, "BigNumber", "") + ">"; };
    // A single leading digit is followed by the next four-digit group, while longer leading parts
    // stand alone. The units stop at 10^20, so larger amounts just grow in front of it.
    const std::pair<double, const char*> cases[] = {
        {-99999.5, "-99999"},  {99999.9999999, "10<4>"},        {-12345678, "-1234<4>"},   {100000000, "1<8>0000<4>"},
        {1234567890, "12<8>"}, {1234567890123, "1<12>2345<8>"}, {1.5e20, "1<20>5000<16>"}, {0x1p90, "12379400<20>"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(getNumberToSimpleString(amount), text);
    coreHooks() = {};
}

TEST(NumberText, ShortensWithTheCallersWords) {
    struct Case {
        std::int64_t amount;
        const char* money;
        const char* myriads;
    };
    // In the money column a unit needs at least 1000 of itself: 100,000,000 is still 100000k, and
    // 1,000,000,000 becomes 1000M. The myriad column starts at 100,000 and cuts off fractions.
    const Case cases[] = {
        {-5'000'000, "-5000000", "-5000000"}, {99'999, "99999", "99999"},     {999'999, "999999", "99W"},
        {1'000'000, "1000k", "100W"},         {100'000'000, "100000k", "1V"}, {1'000'000'000, "1000M", "10V"},
        {INT64_MAX, "9223P", "92233720368V"},
    };
    for (const auto& [amount, money, myriads] : cases) {
        EXPECT_EQ(getSimpleNumberValue(amount, "", "NONE", "k", "M", "G", "T", "P"), money);
        EXPECT_EQ(getSimpleNumberValue(amount, "W", "V"), myriads);
    }
    // An empty first word skips that unit even when the next is too large: 150,000 / 10^8 is cut
    // to 0.
    EXPECT_EQ(getSimpleNumberValue(150'000, "", "V"), "0V");
}

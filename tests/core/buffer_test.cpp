/*
 * Pins how Buffer reads tables of records found by offset, and how its put and get calls
 * round-trip, including for input that is damaged or too long.
 */
#include <gtest/gtest.h>

#include "core/buffer.h"
#include "support/temp_game_dirs.h"

using namespace std::string_view_literals;

TEST(Buffer, ReadsATableRecordByRecord) {
    const TempGameDirs dirs(TempGameDirs::Assets::Empty);
    // Two bytes of count and two of offset per record come first, so two records make a six-byte
    // header and record 1 starts at 6.
    dirs.putAsset("t.dat",
                  "\2\0\6\0\x0c\0"
                  "\0\x80"
                  "a\0b\0"
                  "\xff\x7f"
                  "puppy\0"sv);
    Buffer table;
    ASSERT_EQ(table.readExcel("t.dat"), 2);

    table.goOffset(1);
    EXPECT_EQ(table.getInt16(), -32768);
    std::string texts;
    while (table.isNextData(1)) texts += table.getExcelString();
    EXPECT_EQ(texts, "ab");

    EXPECT_EQ(table.goOffset(2), 12);
    EXPECT_EQ(table.getInt16(), 32767);
    char name[6];
    // A limit of 5 keeps three characters, yet the whole string is consumed, so the position still
    // reaches the end of the table.
    table.getExcelString(name, 5);
    EXPECT_STREQ(name, "pup");
    EXPECT_EQ(table.getOffset(), table.getSize());
}

TEST(Buffer, AMissingOrDamagedTableReadsAsNothing) {
    const TempGameDirs dirs(TempGameDirs::Assets::Empty);
    dirs.putAsset("t.dat",
                  "\3\0\xf0\xff\0\x70\x08\0"
                  "open"sv);
    Buffer table;
    ASSERT_EQ(table.readExcel("t.dat"), 3);
    for (const int record : {1, 2, 3}) {
        table.goOffset(record);
        EXPECT_EQ(table.getExcelString(), "");
        EXPECT_EQ(table.getInt64(), 0);
        EXPECT_FALSE(table.isNextData(record));
    }
    EXPECT_EQ(table.readExcel("absent.dat"), 0);
    EXPECT_EQ(table.goOffset(1), 0);
}

TEST(Buffer, ReadsBackWhatFitted) {
    Buffer buffer;
    buffer.Create(17);
    buffer.putString("hello");
    buffer.putInt64(-5'000'000'000);
    // The string and the eight-byte number leave less than four of the 17 bytes, so this value is
    // dropped whole and reads back as 0.
    buffer.putInt32(7);
    Buffer::encord_xor(buffer, 0, 99, 0x5a);
    buffer.flip();
    EXPECT_NE(buffer.getInt16(), 5);

    Buffer::decord_xor(buffer, 99, 0x5a);
    buffer.clear();
    char text[5];
    buffer.getString(text, 4);
    EXPECT_STREQ(text, "hell");
    EXPECT_EQ(buffer.getInt64(), -5'000'000'000);
    EXPECT_EQ(buffer.getInt16(), 0);
}

/*
 * Checks that JSON values can be read without testing for them first, that numbers survive
 * conversion, and that a document outlives a failed parse.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/json.h"

using engine::Json;
using engine::JsonDocument;

TEST(Json, WhatIsMissingOrMistypedReadsAsNothing) {
    const Json row = Json::parse(R"({"name": "Rex", "level": 3, "tags": ["a"]})");
    EXPECT_EQ(row["name"].asString(), "Rex");
    EXPECT_EQ(row["tags"][0].asString(), "a");
    EXPECT_TRUE(row["absent"]["deeper"][7].isNull());
    EXPECT_EQ(row["name"].asInt(), 0);
    EXPECT_EQ(row["name"].asInt(9), 9);
    EXPECT_EQ(row["level"].asString(), "");
    EXPECT_TRUE(row["level"].elements().empty());
}

// The first number is 2^53 + 1, which a double cannot hold, so it must be kept as an integer.
// Values out of range stop at the type's largest, and fractions are cut towards zero: -2.9 gives
// -2.
TEST(Json, NumbersKeepTheirKindAndConvertWithoutOverflow) {
    const Json numbers = Json::parse("[9007199254740993, -2.9, 1e300, 3.0, 18446744073709551615]");
    EXPECT_EQ(numbers[0].asInt64(), 9007199254740993);
    EXPECT_FALSE(numbers[0].isInt());
    EXPECT_EQ(numbers[0].asInt(), INT32_MAX);
    EXPECT_EQ(numbers[1].asInt(), -2);
    EXPECT_EQ(numbers[2].asInt64(), INT64_MAX);
    EXPECT_TRUE(numbers[3].isDouble());
    EXPECT_EQ(numbers[4].asInt64(), INT64_MAX);
    EXPECT_TRUE(numbers[4].isUint64());
    EXPECT_EQ(numbers[4].asDouble(), 0x1p64);
    EXPECT_EQ(numbers[4].toString(), "18446744073709551615");
}

TEST(Json, WritesCompactlyInMemberOrder) {
    Json save = Json::object({{"z", 1}, {"time", 3600.0}, {"name", "a\"b"}, {"on", true}});
    // Setting an existing member replaces its value but keeps its place in the order.
    save.set("z", 2);
    save.set("dogs", Json::array()).push(Json::object({{"id", Json()}}));
    const std::string text = R"({"z":2,"time":3600.0,"name":"a\"b","on":true,"dogs":[{"id":null}]})";
    EXPECT_EQ(save.toString(), text);
    EXPECT_EQ(Json::parse(text), save);
    // JSON has no infinity, so it is written as 0.0.
    EXPECT_EQ(Json::array({HUGE_VAL, 1}).toString(), "[0.0,1]");
}

TEST(JsonDocument, AFailedParseKeepsTheRoot) {
    JsonDocument document;
    // The explicit length keeps the null byte in the string, and parsing ends there without
    // minding the rest.
    ASSERT_TRUE(document.parse(std::string("[1] \0junk", 9)));
    for (const std::string& bad :
         {std::string(), std::string("[2] [3]"), std::string("{\"a\":"), std::string(100000, '[')}) {
        EXPECT_FALSE(document.parse(bad));
        EXPECT_TRUE(document.hasParseError());
        EXPECT_EQ(document.toString(), "[1]");
    }
    EXPECT_TRUE(document.parse("[4]"));
    EXPECT_EQ(document[0].asInt(), 4);
}

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 texts. Case changes touch ASCII letters only.
namespace vell_util {

/// Replaces every occurrence, left to right, never searching what it put in. An empty search changes nothing.
void replace(std::string& text, const std::string& searched, const std::string& replacement);
std::string replaceString(std::string text, const std::string& searched, const std::string& replacement);
/// Turns each backslash-n pair of a data text into a line feed.
void replaceNewLine(std::string& text);
/// Deletes both backslash-n pairs and line feeds.
void removeNewLine(std::string& text);

std::string trim(std::string_view text);
void make_upper(std::string& text);
void make_lower(std::string& text);
/// "hELLO wORLD" gives "Hello world".
std::string toProperCase(std::string text);
/// "dog_house" gives "DogHouse".
std::string toCapitalCase(const std::string& text);

/// Whether a data text stands for no value: "NONE", "0", ".", one blank or nothing.
bool isEmptyText(std::string_view text);
/// True for "true" in any case.
bool getBooleanByString(std::string text);
std::string getStringByBoolean(bool value);

/// Not the C library's: this gathers the digits of the whole text, so "1,234" is 1234 and "12.5" is 125.
std::int64_t atoll(std::string_view text);

/// What stands before the first digit, or before the first blank unless blanks are kept.
std::string getStringWithoutNumber(std::string_view text, bool keepBlanks);
/// Writes the text's numbers in order: at most 24, and no more than `out` holds.
void stringToIntegerArr(std::string_view text, std::span<int> out);
/// The key's value in a list such as "hp:100,mp:50", or the empty text.
std::string getKeyValueString(std::string_view text, std::string_view key);
/// What stands before the first blank, colon or comma.
std::string getFirstKeyString(std::string_view text);

/// Appends the trimmed pieces. "a,,b," gives "a", "" and "b".
void split(const std::string& text, char separator, std::vector<std::string>& pieces);
/// The same, but the piece that brings `pieces` to the limit takes the rest of its line.
/// A limit of 1 acts as 2, and one below that sets no bound.
void splitWithLimit(const std::string& text, char separator, int limit, std::vector<std::string>& pieces);

}  // namespace vell_util

using vell_util::replace;

using vell_util::isEmptyText;

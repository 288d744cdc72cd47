#pragma once

#include <concepts>
#include <cstdint>
#include <string>

// Numbers to and from texts, always in the "C" locale. A text without a number reads as 0.
namespace vell_util {

/// Whether the text has at least one character and only digits, points and signs.
bool isNumberString(const std::string& text);
/// The number that the text starts with.
int stringToInt(const std::string& text);
/// All the digits of the text; see vell_util::atoll.
std::int64_t stringToInt64(const std::string& text);
double stringToDouble(const std::string& text);

/// With exactly six decimals.
std::string doubleToString(double value);

/// The game's general conversion: six significant digits, so "1.5", "100" and "1.23457e+06".
std::string numberToString(double value);
std::string numberToString(std::integral auto value) {
    return std::to_string(value);
}

/// Shortens an amount with the text table's words for the powers of ten thousand. Digits are dropped, not rounded.
std::string getNumberToSimpleString(double amount);

/// Shortens an amount of 100000 or more with the caller's unit words; one that isEmptyText is passed over.
/// The last five words count only when there is no word for hundred millions.
std::string getSimpleNumberValue(std::int64_t amount, const std::string& tenThousands,
                                 const std::string& hundredMillions, const std::string& thousands = {},
                                 const std::string& millions = {}, const std::string& billions = {},
                                 const std::string& trillions = {}, const std::string& quadrillions = {});

}  // namespace vell_util

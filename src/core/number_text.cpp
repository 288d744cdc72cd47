/*
 * Converts between numbers and text, and shortens large amounts for display. Doubles are written
 * and read by the classic locale's rules, whatever the process uses. Of the two ways to shorten,
 * one cuts a string of digits into groups of four and takes its unit words from the text hook,
 * while the other divides an integer and takes its words from the caller.
 */
#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdlib>
#include <sstream>

#include "core/hooks.h"
#include "core/text.h"

namespace vell_util {
namespace {

// Must stay at least 5: a five-digit text has one leading digit at power 1, and shortenDigits
// would then ask for the word of power 0.
constexpr std::size_t kLongestWholeDigits = 5;
constexpr std::size_t kDigitsPerUnit = 4;
constexpr std::array kUnitKeys{"BigNumber4", "BigNumber8", "BigNumber12", "BigNumber16", "BigNumber20"};

constexpr std::int64_t kLargestWholeAmount = 99'999;
constexpr std::int64_t kTenThousand = 10'000;
constexpr std::int64_t kHundredMillion = 100'000'000;

// At the stream's default precision of six, 1234567 gives "1234567.000000" when fixed and
// "1.23457e+06" otherwise.
std::string streamed(double value, std::ios_base& (*notation)(std::ios_base&)) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << notation << value;
    return stream.str();
}

/// The word for ten thousand to that power, from 1.
std::string unitWord(std::size_t power) {
    return coreHooks().text(kUnitKeys[power - 1]);
}

std::string shortenDigits(const std::string& digits) {
    if (digits.size() <= kLongestWholeDigits) {
        return digits;
    }
    // Subtracting 1 keeps at least one digit in front: eight digits give power 1 and four leading
    // digits, nine give power 2 and one. Beyond the largest unit, the leading part just grows.
    const std::size_t power = std::min((digits.size() - 1) / kDigitsPerUnit, kUnitKeys.size());
    const std::size_t leading = digits.size() - power * kDigitsPerUnit;
    const std::string text = digits.substr(0, leading) + unitWord(power);
    // One digit alone says too little, so the next unit follows it.
    return leading > 1 ? text : text + digits.substr(1, kDigitsPerUnit) + unitWord(power - 1);
}

}  // namespace

bool isNumberString(const std::string& text) {
    // Stops at an embedded zero byte, as the C conversions below do.
    const std::string_view terminated = std::string_view(text).substr(0, text.find('\0'));
    return !terminated.empty() && terminated.find_first_not_of("0123456789.-+") == std::string_view::npos;
}

int stringToInt(const std::string& text) {
    // Reads as far as the digits go; text that starts with no number gives 0.
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

std::int64_t stringToInt64(const std::string& text) {
    return vell_util::atoll(text);
}

double stringToDouble(const std::string& text) {
    // A Java VM switches the process to the player's locale, where the point may be a comma.
    static const locale_t kClassicLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(text.c_str(), nullptr, kClassicLocale);
}

std::string doubleToString(double value) {
    return streamed(value, std::fixed);
}

std::string numberToString(double value) {
    return streamed(value, std::defaultfloat);
}

std::string getNumberToSimpleString(double amount) {
    const std::string text = doubleToString(amount);
    // Cuts the fraction off instead of rounding: 99999.9 stays "99999". An infinity has no point
    // and passes through as "inf".
    const std::string whole = text.substr(0, text.find('.'));
    // The sign is set aside so that it does not count as a digit.
    return whole.starts_with('-') ? "-" + shortenDigits(whole.substr(1)) : shortenDigits(whole);
}

// The first step that applies and has a word wins, so the ladder's order matters. With words for
// only millions and thousands, 5,000,000 is too small for the millions step (5 < 1000) and becomes
// "5000" with the word for thousands.
std::string getSimpleNumberValue(std::int64_t amount, const std::string& tenThousands,
                                 const std::string& hundredMillions, const std::string& thousands,
                                 const std::string& millions, const std::string& billions, const std::string& trillions,
                                 const std::string& quadrillions) {
    struct Step {
        bool applies;
        std::int64_t unit;
        const std::string& word;
    };
    const auto fromFourDigits = [amount](std::int64_t unit, const std::string& word) {
        return Step{amount / unit >= 1000, unit, word};
    };
    const Step ladder[] = {
        {amount < kHundredMillion, kTenThousand, tenThousands},
        {true, kHundredMillion, hundredMillions},
        fromFourDigits(1'000'000'000'000'000, quadrillions),
        fromFourDigits(1'000'000'000'000, trillions),
        fromFourDigits(1'000'000'000, billions),
        fromFourDigits(1'000'000, millions),
        fromFourDigits(1'000, thousands),
    };
    for (const Step& step : ladder) {
        // Negative amounts fail the first test and are written whole.
        if (amount > kLargestWholeAmount && step.applies && !isEmptyText(step.word)) {
            return std::to_string(amount / step.unit) + step.word;
        }
    }
    return std::to_string(amount);
}

}  // namespace vell_util

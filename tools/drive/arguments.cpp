/*
 * Takes a command's line apart from the left, a word at a time. The line is trimmed at the start
 * and after each word, so what is left is either empty or begins with a word, and `isEmpty` and
 * `startsWithNumber` rely on that. Only a view is kept, so the caller's text has to outlive the
 * object.
 */
#include "drive/arguments.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "drive/driven_game.h"

namespace drive {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr double kLargestNumber = 1e9;

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(trimmed(line)) {}

// Looks at the first character alone: "-x" passes here and fails later in `number`.
bool Arguments::startsWithNumber() const {
    return rest_.find_first_of("-.0123456789") == 0;
}

std::string Arguments::word() {
    if (isEmpty()) throw Failure("an argument is missing");
    const std::string word(rest_.substr(0, rest_.find_first_of(kBlanks)));
    rest_ = trimmed(rest_.substr(word.size()));
    return word;
}

std::string Arguments::lastWord() {
    const std::string last = word();
    finish();
    return last;
}

double Arguments::number() {
    const std::string text = word();
    const char* end = text.data() + text.size();
    double value = 0;
    const std::from_chars_result read = std::from_chars(text.data(), end, value);
    // The whole word has to be read, so "12px" fails. NaN fails as well, since it compares false
    // with the limit.
    const bool isUsable = read.ec == std::errc() && read.ptr == end && std::abs(value) <= kLargestNumber;
    if (!isUsable) throw Failure(text + " is no usable number");
    return value;
}

double Arguments::amount() {
    const double value = number();
    if (value < 0) throw Failure("the number must not be negative");
    return value;
}

engine::Vec2 Arguments::point() {
    // Braces evaluate from left to right, so x is read before y.
    return {static_cast<float>(number()), static_cast<float>(number())};
}

std::string Arguments::rest() {
    return std::string(std::exchange(rest_, {}));
}

void Arguments::finish() const {
    if (!isEmpty()) throw Failure("too many arguments: " + std::string(rest_));
}

std::string_view withoutComment(std::string_view line) {
    for (std::size_t at = line.find('#'); at != line.npos; at = line.find('#', at + 1)) {
        // A "#" inside a word stays: "tap a#b # note" becomes "tap a#b".
        if (at == 0 || kBlanks.find(line[at - 1]) != kBlanks.npos) return trimmed(line.substr(0, at));
    }
    return trimmed(line);
}

}  // namespace drive

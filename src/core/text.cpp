/*
 * Cleans, converts and takes apart short data texts. Replacing, cutting at a stop character and
 * splitting each have one core routine, on which the narrower helpers build. Failure is not
 * reported: a missing key gives an empty text, a text without digits gives 0, and output slots for
 * which no number is found keep their values.
 */
#include "core/text.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace vell_util {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view kTrimmed = "\n\r\t \x16\x13";
constexpr std::size_t kMaxScannedIntegers = 24;

// Compares ranges instead of calling std::toupper, which depends on the locale and is undefined
// for negative char values. The bytes of multi-byte UTF-8 characters lie outside a to z and pass
// unchanged.
char toUpper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

char toLower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

std::string before(std::string_view text, std::string_view stops) {
    // Without a stop character the search gives npos, and substr then returns the whole text.
    return std::string(text.substr(0, text.find_first_of(stops)));
}

/// Whether the occurrence is a whole key rather than part of a longer word.
bool isKeyAt(std::string_view text, std::size_t start, std::size_t end) {
    const bool opens = start == 0 || text[start - 1] == ' ' || text[start - 1] == ',';
    return opens && (end == text.size() || text[end] == ':');
}

}  // namespace

void replace(std::string& text, const std::string& searched, const std::string& replacement) {
    // An empty text is found at every position, so the loop below would not end.
    if (searched.empty()) {
        return;
    }
    // Going on behind the inserted text ends the loop even if the replacement contains the search:
    // "a" to "aa" turns "aba" into "aabaa".
    for (auto at = text.find(searched); at != npos; at = text.find(searched, at + replacement.size())) {
        text.replace(at, searched.size(), replacement);
    }
}

std::string replaceString(std::string text, const std::string& searched, const std::string& replacement) {
    replace(text, searched, replacement);
    return text;
}

void replaceNewLine(std::string& text) {
    replace(text, "\\n", "\n");
}

void removeNewLine(std::string& text) {
    replace(text, "\\n", "");
    std::erase(text, '\n');
}

std::string trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kTrimmed);
    if (first == npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(kTrimmed) - first + 1));
}

void make_upper(std::string& text) {
    std::ranges::transform(text, text.begin(), toUpper);
}

void make_lower(std::string& text) {
    std::ranges::transform(text, text.begin(), toLower);
}

std::string toProperCase(std::string text) {
    make_lower(text);
    if (!text.empty()) {
        text.front() = toUpper(text.front());
    }
    return text;
}

std::string toCapitalCase(const std::string& text) {
    std::vector<std::string> words;
    split(text, '_', words);
    std::string joined;
    for (const std::string& word : words) {
        joined += toProperCase(word);
    }
    return joined;
}

bool isEmptyText(std::string_view text) {
    return text.empty() || text == "NONE" || text == "0" || text == "." || text == " ";
}

bool getBooleanByString(std::string text) {
    make_lower(text);
    return text == "true";
}

std::string getStringByBoolean(bool value) {
    return value ? "true" : "false";
}

std::int64_t atoll(std::string_view text) {
    // Unsigned, so that too many digits wrap instead of overflowing.
    std::uint64_t value = 0;
    for (const char character : text) {
        if (character >= '0' && character <= '9') {
            value = value * 10 + static_cast<std::uint64_t>(character - '0');
        }
    }
    // Only a minus that is the first character after blanks and tabs counts as a sign: " -5" gives
    // -5, while "5-3" gives 53.
    const std::size_t first = text.find_first_not_of(" \t");
    const bool isNegative = first != npos && text[first] == '-';
    return static_cast<std::int64_t>(isNegative ? -value : value);
}

std::string getStringWithoutNumber(std::string_view text, bool keepBlanks) {
    return before(text, keepBlanks ? "0123456789" : "0123456789 ");
}

void stringToIntegerArr(std::string_view text, std::span<int> out) {
    constexpr std::string_view kNumberCharacters = "-0123456789";
    std::size_t end = 0;
    for (int& number : out.first(std::min(out.size(), kMaxScannedIntegers))) {
        const std::size_t start = text.find_first_of(kNumberCharacters, end);
        if (start == npos) {
            return;
        }
        // A run takes in adjoining digits and minus signs, and strtol reads just its valid start:
        // "3-5" is one run that gives 3, and a lone "-" gives 0 but still uses up a slot. At the
        // end of the text this is npos, from which the next search finds nothing.
        end = text.find_first_not_of(kNumberCharacters, start);
        const std::string run(text.substr(start, end - start));
        number = static_cast<int>(std::strtol(run.c_str(), nullptr, 10));
    }
}

std::string getKeyValueString(std::string_view text, std::string_view key) {
    // Looking up hp in "maxhp:5,hp:9" first hits the end of maxhp, which isKeyAt refuses because
    // of the x before it. The text is then cut behind its first comma, and the hp that now opens
    // it gives "9".
    for (auto start = text.find(key); start != npos; start = text.find(key)) {
        const std::size_t end = start + key.size();
        if (isKeyAt(text, start, end)) {
            // A key that ends the text has no value, and substr would throw for a start beyond the
            // end.
            return end == text.size() ? std::string() : before(text.substr(end + 1), " ,");
        }
        const std::size_t comma = text.find(',');
        if (comma == npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    return {};
}

std::string getFirstKeyString(std::string_view text) {
    return before(text, " :,");
}

void split(const std::string& text, char separator, std::vector<std::string>& pieces) {
    splitWithLimit(text, separator, 0, pieces);
}

void splitWithLimit(const std::string& text, char separator, int limit, std::vector<std::string>& pieces) {
    std::istringstream stream(trim(text));
    std::string piece;
    while (std::getline(stream, piece, separator)) {
        pieces.push_back(trim(piece));
        // The count includes what pieces held before the call. With an empty list and a limit of
        // 3, "a,b,c,d" stops here after "a" and "b".
        if (limit > 0 && std::ssize(pieces) >= limit - 1) {
            break;
        }
    }
    // Takes the rest, here "c,d", after the limit stopped the loop. If the loop ran out of text
    // instead, the stream has already failed and this adds nothing, so a closing separator leaves
    // no empty piece.
    if (std::getline(stream, piece)) {
        pieces.push_back(trim(piece));
    }
}

}  // namespace vell_util

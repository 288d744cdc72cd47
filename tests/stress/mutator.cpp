/*
 * Damages bytes or JSON by rolling one seeded generator. The byte variant edits raw stretches; the
 * JSON variant rebuilds the document value by value while it replaces, drops or repeats some, and
 * hands one document in ten to the byte variant. Each roll moves the generator on, so adding,
 * removing or reordering rolls changes what an old seed produces.
 */
#include "mutator.h"

#include <limits>

namespace {

constexpr std::size_t kMostChanges = 6;
constexpr std::size_t kLongestStretch = 16;
constexpr char kOddBytes[] = {0, 1, '\n', ' ', '-', '9', '\x7f', '\x80', '\xff'};

template <class Number>
using Limits = std::numeric_limits<Number>;

const Json kOddIntegers[] = {0,
                             1,
                             -1,
                             2,
                             7,
                             99,
                             1000,
                             65536,
                             Limits<int>::max(),
                             Limits<int>::min(),
                             Limits<std::int64_t>::max(),
                             Limits<std::int64_t>::min()};
const Json kOddReals[] = {0.0, -1.0, 0.5, 1e-40, 1e9, -1e9, 3e38, 1e300, -1e300};
const Json kOddTexts[] = {
    "",     "0",         "-1",       "2147483647",          "99999999999999999999", "%s%n",
    "../x", "<d_color_", "\xff\xc3", "9999-12-31T23:59:59", "1400-1-1T0:0:0",       std::string(300, 'W')};
const Json kOddValues[] = {Json(), true, false, Json::array(), Json::object(), -1, 1e30, "x"};

// Containers count as well as what they hold: {"a": [1, 2]} gives 4.
std::size_t countValues(const Json& value) {
    std::size_t count = 1;
    for (const Json& element : value.elements()) count += countValues(element);
    for (const auto& [name, member] : value.members()) count += countValues(member);
    return count;
}

}  // namespace

std::string Mutator::damageBytes(std::string bytes) {
    ++inputCount_;
    // Makes one to six changes, but stops once an erase has emptied the text, as roll(0) would
    // divide by zero.
    for (std::size_t changes = 1 + roll(kMostChanges); changes > 0 && !bytes.empty(); --changes) {
        const std::size_t at = roll(bytes.size());
        const std::size_t length = 1 + roll(kLongestStretch);
        switch (roll(5)) {
            case 0: bytes[at] = static_cast<char>(dice_()); break;
            case 1: bytes[at] = anyOf(kOddBytes); break;
            // At the last byte only one is left to overwrite, so the text grows by one.
            case 2: bytes.replace(at, 2, 2, anyOf(kOddBytes)); break;
            // One erase in four cuts off everything from here on, like a file that was only partly
            // written.
            case 3: bytes.erase(at, roll(4) == 0 ? std::string::npos : length); break;
            default: bytes.insert(at, bytes.substr(roll(bytes.size()), length));
        }
    }
    return bytes;
}

std::string Mutator::damageJson(const Json& document) {
    // damageBytes() counts this input itself, hence the early return before the count below.
    if (roll(10) == 0) return damageBytes(document.toString());
    ++inputCount_;
    // Scales with the document, so that large ones do not get far more damage than small ones.
    // With 100 values the odds lie between 1 in 102 and 1 in 18, about one to six replacements.
    // The 2 keeps a tiny document from being replaced each time.
    const std::size_t odds = 2 + countValues(document) / (1 + roll(kMostChanges));
    return damage(document, odds, document).toString();
}

Json Mutator::damage(const Json& value, std::size_t odds, const Json& document) {
    if (roll(odds) == 0) return replacementFor(value, document);
    const auto stays = [&] { return roll(4 * odds) != 0; };
    Json copy = value.isArray() ? Json::array() : value.isObject() ? Json::object() : value;
    for (const Json& element : value.elements()) {
        if (stays()) copy.push(damage(element, odds, document));
        // A second, separate roll: it repeats the element undamaged after its copy, or puts it
        // back if the first roll dropped it.
        if (!stays()) copy.push(element);
    }
    for (const auto& [name, member] : value.members()) {
        if (stays()) copy.set(name, damage(member, odds, document));
    }
    return copy;
}

Json Mutator::replacementFor(const Json& value, const Json& document) {
    // One replacement in four ignores the type. The others flip a bool and keep an integer or a
    // real what it was, while null, texts, arrays and objects become a text.
    if (roll(4) == 0) return roll(2) == 0 ? anyOf(kOddValues) : anyPartOf(document);
    if (value.isBool()) return !value.asBool();
    if (value.isNumber()) return value.isDouble() ? anyOf(kOddReals) : anyOf(kOddIntegers);
    const Json other = anyPartOf(document);
    return other.isString() && roll(2) == 0 ? other : anyOf(kOddTexts);
}

Json Mutator::anyPartOf(const Json& value) {
    // Ends the walk at a value with nothing inside, where roll(0) would divide by zero, and by
    // chance one time in ten at each level, so that whole branches are picked too.
    if (value.size() == 0 || roll(10) == 0) return value;
    const std::size_t index = roll(value.size());
    return anyPartOf(value.isArray() ? value[index] : value.members()[index].second);
}

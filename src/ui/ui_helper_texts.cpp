/*
 * Turns amounts, durations and upgrade values into text for the screens. An upgrade's type is
 * looked up in a table that tells how to write the figure and which unit follows, and a colour tag
 * is put in front. The food upgrade takes its own path, because its value is the level of a food
 * and the text is that food's name. The functions keep no state between calls.
 */
#include <algorithm>
#include <span>

#include "data/food_loader.h"
#include "data/text_loader.h"
#include "engine/format.h"
#include "model/entity.h"
#include "model/saturate.h"
#include "ui/ui_helper.h"

namespace {

const std::string kPresentTag = "<d_color_black>";
const std::string kNextTag = "<d_color_black> > <d_color_red>";

enum class Figure { Whole, OneDecimal, Percent };

/// How the value of one kind of upgrade is written. The unit is the text of a key, then a literal.
template <class Type>
struct ValueFormat {
    Type type;
    Figure figure;
    const char* unitKey = nullptr;
    const char* unit = "";
};

// A type needs a row here to have its value written; the order of the rows does not matter, since
// they are searched by type.
constexpr ValueFormat<UpgradeType> kFieldFormats[] = {
    {UpgradeType::maxdog, Figure::Whole, "DogCountType"},
    {UpgradeType::gaintime, Figure::OneDecimal, "Second"},
    {UpgradeType::maxfood, Figure::Whole, "EA"},
    {UpgradeType::foodtime, Figure::OneDecimal, "Second"},
    {UpgradeType::giftsled, Figure::Whole, "Second"},
    {UpgradeType::fever, Figure::Whole, "Second"},
    {UpgradeType::crossgod, Figure::Percent, nullptr, "%"},
    {UpgradeType::relax, Figure::Whole, "Second"},
    {UpgradeType::autofood, Figure::Whole, "Second"},
};

constexpr ValueFormat<StrollUpgradeType> kStrollFormats[] = {
    {StrollUpgradeType::walk_maxdog, Figure::Whole, "DogCountType"},
    {StrollUpgradeType::walk_speed, Figure::Whole, nullptr, "M/s"},
    {StrollUpgradeType::maxsole, Figure::OneDecimal, "Second"},
    {StrollUpgradeType::navigation, Figure::OneDecimal, "Second"},
    {StrollUpgradeType::treasureage, Figure::Whole, "EA"},
    {StrollUpgradeType::electrodog, Figure::OneDecimal, "Second"},
    {StrollUpgradeType::pipefiredog, Figure::OneDecimal, "Rate"},
};

bool isValue(double value) {
    return value != 0 && value != -1;
}

std::string figureText(Figure figure, double value) {
    if (figure == Figure::OneDecimal) return engine::format("%.1f", value);
    // A percentage is stored as a fraction: 0.25 is written as 25, and the sign comes from the
    // unit. The cast keeps huge values within 64 bits.
    return std::to_string(saturatedCast<std::int64_t>(figure == Figure::Percent ? value * 100 : value));
}

template <class Type>
std::string valueText(std::span<const ValueFormat<Type>> formats, Type type, double value, bool next) {
    // For the value to come, none means no arrow and no word, just the tag.
    if (!isValue(value)) return next ? kPresentTag : kPresentTag + textOf("None");
    const auto format = std::ranges::find(formats, type, &ValueFormat<Type>::type);
    if (format == formats.end()) return kPresentTag;
    // A key wins over the literal, which is used when there is no key.
    const std::string unit = format->unitKey ? textOf(format->unitKey) : format->unit;
    return (next ? kNextTag : kPresentTag) + figureText(format->figure, value) + unit;
}

// The next food is kept a surprise.
std::string foodText(double level, bool next) {
    if (next) return kNextTag + "???";
    const auto food = FoodLoader::getInstance()->getFoodBundle(saturatedCast<int>(level));
    return kPresentTag + (food ? food->getName() : "");
}

}  // namespace

// The buffer suffices for every 64-bit value: the longest has 19 digits and a minus, which with 6
// commas, the point and the closing zero makes 28 of the 32 bytes.
char* commify(std::int64_t value, char (&buffer)[kCommifyBufferBytes]) {
    constexpr int kGroupDigits = 3;
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Commas go in from the right, so the places further left stay valid. 1234567 has 7
    // characters: one comma goes in at 4, one at 1, and -2 ends the loop. For -123456 the loop
    // stops at 1, the first digit, so no comma follows the minus.
    for (int at = std::ssize(text) - kGroupDigits; at > firstDigit; at -= kGroupDigits) text.insert(at, 1, ',');
    text += '.';
    // copy answers how many characters it wrote, which is where the closing zero belongs.
    buffer[text.copy(buffer, kCommifyBufferBytes - 1)] = '\0';
    return buffer;
}

std::string UiHelper::changeNumber(std::int64_t value) {
    char buffer[kCommifyBufferBytes];
    std::string text = commify(value, buffer);
    // Drops the final point that commify adds.
    text.pop_back();
    return text;
}

std::string UiHelper::timeToString(std::int64_t seconds) {
    const long long hours = seconds / 3600;
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds, so "1:02:05". Without hours the
    // minutes are not padded: 65 gives "1:05".
    const int minutes = seconds / 60 % 60;
    const int rest = seconds % 60;
    return hours > 0 ? engine::format("%lld:%02d:%02d", hours, minutes, rest)
                     : engine::format("%d:%02d", minutes, rest);
}

std::string UiHelper::changeUpgradeValueString(UpgradeType type, double value, bool next) {
    // The table has no row for this type. A value that means none still goes on to valueText,
    // which answers before it searches the table.
    if (type == UpgradeType::foodupgrade && isValue(value)) return foodText(value, next);
    return valueText<UpgradeType>(kFieldFormats, type, value, next);
}

std::string UiHelper::changeUpgradeValueString(StrollUpgradeType type, double value, bool next) {
    return valueText<StrollUpgradeType>(kStrollFormats, type, value, next);
}

std::string UiHelper::getEntityColorCode(const std::shared_ptr<Entity>& entity) {
    const std::string keycode = entity ? entity->getKeycode() : "";
    if (keycode == "400001") return "<mm_color_gold>";
    if (keycode == "400002") return "<mm_color_cash>";
    if (keycode == "400003") return "<mm_color_soul>";
    return "<mm_color_default>";
}

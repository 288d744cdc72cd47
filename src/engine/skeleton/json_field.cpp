/*
 * Reads typed values out of parsed JSON and remembers each one's name, so that a fault can say
 * which field is wrong. The readers first pass a type test to `expect`, which lets null through,
 * and then ask the `Json` for the value or its fallback. A mismatch ends in `fail`, which throws.
 * A field refers to its `Json` and does not own it, so the document must outlive the field.
 */
#include "engine/skeleton/json_field.h"

namespace engine {

JsonField JsonField::operator[](std::string_view member) const {
    expect(&Json::isObject, "an object");
    return {value_[member], member};
}

std::vector<JsonField> JsonField::members() const {
    expect(&Json::isObject, "an object");
    std::vector<JsonField> fields;
    for (const auto& [name, value] : value_.members()) fields.emplace_back(value, name);
    return fields;
}

std::vector<JsonField> JsonField::elements() const {
    expect(&Json::isArray, "a list");
    std::vector<JsonField> fields;
    // Elements have no names, so a bad number in "uvs" is reported under "uvs".
    for (const Json& element : value_.elements()) fields.emplace_back(element, name_);
    return fields;
}

int JsonField::integer() const {
    expect(&Json::isInt, "a whole number");
    return value_.asInt();
}

float JsonField::number(float fallback) const {
    expect(&Json::isNumber, "a number");
    return value_.asFloat(fallback);
}

std::string JsonField::text(std::string_view fallback) const {
    expect(&Json::isString, "a text");
    return value_.asString(fallback);
}

Keyframe::Numbers JsonField::numbers(size_t count) const {
    if (count == 1) return {number()};
    const auto fields = elements();
    if (fields.size() != count) fail("needs " + std::to_string(count) + " numbers");
    // Zeroed first, so with a count of 2 the last two numbers read as 0.
    Keyframe::Numbers numbers{};
    std::ranges::transform(fields, numbers.begin(), [](const JsonField& field) { return field.number(); });
    return numbers;
}

void JsonField::fail(const std::string& fault) const {
    throw SkeletonError('"' + name_ + "\" " + fault);
}

void JsonField::expect(bool (Json::*isOfType)() const, const char* type) const {
    if (!value_.isNull() && !(value_.*isOfType)()) fail(std::string("is not ") + type);
}

}  // namespace engine

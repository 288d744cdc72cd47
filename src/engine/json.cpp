/*
 * Reads and edits a Json tree whose value sits in a variant. Readers check the held type before
 * they fetch it; a miss gives the fallback or a reference to a shared empty constant, so a chain
 * such as root["a"]["b"] passes through absent members. The editing methods set and push turn a
 * value of another type into the container they need, while remove leaves it alone.
 */
#include "engine/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// What a miss refers to.
const Json kNull;
const Json::Array kNoElements;
const Json::Object kNoMembers;
const std::string kNoText;

std::int64_t truncate(double number) {
    // 2^63 is the first double above the signed range, as the largest int64 has no exact double;
    // -2^63 is exact. Casting a number outside the range would be undefined, so both ends are
    // held. NaN fails the first comparison and becomes 0; -3.9 becomes -3.
    constexpr double kBound = 0x1p63;
    if (number >= kBound) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return std::isnan(number) ? 0 : static_cast<std::int64_t>(std::max(number, -kBound));
}

// Serves const and mutable objects alike. The search is linear and stops at the first of several
// equal names.
auto findMember(auto& members, std::string_view name) {
    return std::ranges::find(members, name, &Json::Member::first);
}

}  // namespace

Json Json::object(Object members) {
    Json json;
    json.value_ = std::move(members);
    return json;
}

Json Json::array(Array elements) {
    Json json;
    json.value_ = std::move(elements);
    return json;
}

bool Json::isInt() const {
    return isInt64() && std::in_range<int>(asInt64());
}

int Json::asInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Narrowing goes through 64 bits, so 3000000000 gives 2147483647 instead of wrapping. The
    // fallback takes the same path.
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(fallback), Limits::min(), Limits::max()));
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
    if (isInt64()) {
        return std::get<std::int64_t>(value_);
    }
    // The constructor picks the unsigned alternative only for numbers above the signed range, so
    // the answer is the signed maximum.
    if (isUint64()) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return isDouble() ? truncate(std::get<double>(value_)) : fallback;
}

double Json::asDouble(double fallback) const {
    if (isDouble()) {
        return std::get<double>(value_);
    }
    if (isUint64()) {
        return static_cast<double>(std::get<std::uint64_t>(value_));
    }
    return isInt64() ? static_cast<double>(std::get<std::int64_t>(value_)) : fallback;
}

std::uint64_t Json::asUint64(std::uint64_t fallback) const {
    if (isUint64()) {
        return std::get<std::uint64_t>(value_);
    }
    // A double gives the fallback even when it is whole, and so does a negative integer: both 5.0
    // and -1 do.
    return isInt64() && asInt64() >= 0 ? static_cast<std::uint64_t>(asInt64()) : fallback;
}

float Json::asFloat(float fallback) const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Clamping comes first because casting a double beyond float's range is undefined; infinity
    // ends up as the largest float.
    return static_cast<float>(std::clamp(asDouble(fallback), -kLargest, kLargest));
}

bool Json::asBool(bool fallback) const {
    return isBool() ? std::get<bool>(value_) : fallback;
}

const std::string& Json::asString() const {
    return isString() ? std::get<std::string>(value_) : kNoText;
}

std::string Json::asString(std::string_view fallback) const {
    // A stored empty string is returned as it is; the fallback stands in only for another type.
    return isString() ? asString() : std::string(fallback);
}

const Json& Json::operator[](std::string_view name) const {
    const auto member = findMember(members(), name);
    return member != members().end() ? member->second : kNull;
}

const Json& Json::operator[](std::size_t index) const {
    return index < elements().size() ? elements()[index] : kNull;
}

bool Json::has(std::string_view name) const {
    return findMember(members(), name) != members().end();
}

const Json::Array& Json::elements() const {
    return isArray() ? std::get<Array>(value_) : kNoElements;
}

const Json::Object& Json::members() const {
    return isObject() ? std::get<Object>(value_) : kNoMembers;
}

Json& Json::set(std::string_view name, Json value) {
    // emplace discards whatever non-object value was here.
    auto& object = isObject() ? std::get<Object>(value_) : value_.emplace<Object>();
    const auto member = findMember(object, name);
    if (member == object.end()) {
        return object.emplace_back(name, std::move(value)).second;
    }
    // A replaced member keeps its place in the order.
    member->second = std::move(value);
    return member->second;
}

Json& Json::push(Json value) {
    auto& array = isArray() ? std::get<Array>(value_) : value_.emplace<Array>();
    return array.emplace_back(std::move(value));
}

void Json::remove(std::string_view name) {
    if (isObject()) {
        // Removes every member of that name, where set and the lookups touch only the first.
        std::erase_if(std::get<Object>(value_), [name](const Member& member) { return member.first == name; });
    }
}

bool Json::operator==(const Json& other) const {
    // The held type must match as well, so 1 and 1.0 differ. Objects compare as lists, so the
    // order of members counts.
    return value_ == other.value_;
}

}  // namespace engine

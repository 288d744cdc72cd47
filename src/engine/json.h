#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value that never fails to answer: what is missing or of another type reads as null, 0, false or "".
/// Objects keep their members in the order in which they were read or set.
///
///     for (const Json& row : root["_dog"].elements()) { level = row["level"].asInt(); }
///     Json save = Json::object({{"Version", 3}, {"Dogs", Json::array()}});
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json() = default;
    Json(const char* text) : value_(std::string(text)) {}
    Json(std::string_view text) : value_(std::string(text)) {}
    Json(std::string text) : value_(std::move(text)) {}
    Json(std::same_as<bool> auto flag) : value_(flag) {}
    Json(std::floating_point auto number) : value_(static_cast<double>(number)) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Json(Integer number) {
        if (std::in_range<std::int64_t>(number)) {
            value_ = static_cast<std::int64_t>(number);
        } else {
            value_ = static_cast<std::uint64_t>(number);
        }
    }

    static Json object(Object members = {});
    static Json array(Array elements = {});

    /// Null when the text is not exactly one JSON value. JsonDocument tells why.
    static Json parse(std::string_view text);

    /// Compact text. A real number always has a fraction or an exponent (3600.0), so it reads back as one.
    std::string toString() const;
    /// The same, indented for people to read.
    std::string toPrettyString() const;

    bool isNull() const { return holds<std::monostate>(); }
    bool isBool() const { return holds<bool>(); }
    /// An integer that fits 32 signed bits.
    bool isInt() const;
    bool isInt64() const { return holds<std::int64_t>(); }
    /// An integer above the signed 64-bit range that fits 64 unsigned bits. A larger one is read as a double.
    bool isUint64() const { return holds<std::uint64_t>(); }
    /// A number written with a fraction or an exponent, or an integer too large for 64 bits.
    bool isDouble() const { return holds<double>(); }
    bool isNumber() const { return isInt64() || isUint64() || isDouble(); }
    bool isString() const { return holds<std::string>(); }
    bool isArray() const { return holds<Array>(); }
    bool isObject() const { return holds<Object>(); }

    /// Any number converts (toward zero, held to the result's range); anything else gives the fallback.
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    /// An integer that is not negative; anything else gives the fallback.
    std::uint64_t asUint64(std::uint64_t fallback = 0) const;
    float asFloat(float fallback = 0) const;
    bool asBool(bool fallback = false) const;
    const std::string& asString() const;
    std::string asString(std::string_view fallback) const;

    /// The first member of that name, or null.
    const Json& operator[](std::string_view name) const;
    /// The element at that index, or null.
    const Json& operator[](std::size_t index) const;
    bool has(std::string_view name) const;

    /// Empty unless this is an array.
    const Array& elements() const;
    /// Empty unless this is an object.
    const Object& members() const;
    /// The number of elements or members.
    std::size_t size() const { return elements().size() + members().size(); }

    /// Replaces the member or appends it, first becoming an empty object if this is none.
    /// Answers the stored value, which stays valid until the next change of this object.
    Json& set(std::string_view name, Json value);
    /// Appends an element, first becoming an empty array if this is none. Answers as set does.
    Json& push(Json value);
    void remove(std::string_view name);

    bool operator==(const Json& other) const;

private:
    template <typename T>
    bool holds() const {
        return std::holds_alternative<T>(value_);
    }

    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object> value_;
};

/// A root value together with the outcome of its last parse.
class JsonDocument : public Json {
public:
    /// Replaces the root and answers true, or keeps the root and records the error. A zero byte ends the text.
    bool parse(std::string_view text);  // NOLINT(bugprone-derived-method-shadowing-base-method)

    bool hasParseError() const { return !parseError_.empty(); }
    /// A sentence in English; empty without an error.
    const std::string& getParseError() const { return parseError_; }
    std::size_t getErrorOffset() const { return errorOffset_; }

private:
    std::string parseError_;
    std::size_t errorOffset_ = 0;
};

}  // namespace engine

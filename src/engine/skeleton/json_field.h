#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

/// What is wrong with a skeleton file. It never leaves `SkeletonData::parse`.
struct SkeletonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value of a skeleton file, or its absence. An absent value reads as the fallback or as empty;
/// one of the wrong type throws a `SkeletonError`.
class JsonField {
public:
    JsonField(const Json& value, std::string_view name) : value_(value), name_(name) {}

    explicit operator bool() const { return !value_.isNull(); }
    /// The member's name, or for an element its list's.
    const std::string& name() const { return name_; }
    bool isText() const { return value_.isString(); }

    JsonField operator[](std::string_view member) const;
    std::vector<JsonField> members() const;
    std::vector<JsonField> elements() const;

    int integer() const;
    float number(float fallback = 0) const;
    std::string text(std::string_view fallback = "") const;
    /// Exactly `count` numbers, up to four; a single one stands without brackets.
    Keyframe::Numbers numbers(size_t count) const;

    /// The meaning of a keyword; absent, the first one's.
    template <typename T>
    T keyword(std::initializer_list<std::pair<std::string_view, T>> meanings) const {
        for (const auto& [word, meaning] : meanings) {
            if (value_.isNull() || word == text()) return meaning;
        }
        fail("has the unknown value \"" + text() + '"');
    }

    /// The index of the bone or slot that this text names.
    template <typename Named>
    size_t indexIn(const std::vector<Named>& list) const {
        const Named* found = findNamed(list, text());
        if (!found) fail("names the unknown \"" + text() + '"');
        return found - list.data();
    }

    [[noreturn]] void fail(const std::string& fault) const;

private:
    /// Fails when the value is there and not of the type that the test asks for.
    void expect(bool (Json::*isOfType)() const, const char* type) const;

    const Json& value_;
    std::string name_;
};

/// Reads an animation of a skeleton whose bones and slots are known. `eventDefaults` is the file's "events".
Animation readAnimation(const JsonField& field, const SkeletonData& skeleton, const JsonField& eventDefaults);

}  // namespace engine

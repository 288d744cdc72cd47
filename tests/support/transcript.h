#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

/// Notes the callbacks that have run, each as its name and arguments: "album 1".
class Transcript {
public:
    /// A callback of any signature that notes its calls here.
    auto callback(std::string name) {
        return [this, name](const auto&... arguments) { lines_.push_back((name + ... + (" " + describe(arguments)))); };
    }

    /// What was noted since the last time.
    std::vector<std::string> take() { return std::exchange(lines_, {}); }

private:
    template <typename Value>
    static std::string describe(const Value& value) {
        if constexpr (std::is_convertible_v<Value, std::string>) {
            return value;
        } else {
            return std::to_string(static_cast<int>(value));
        }
    }

    std::vector<std::string> lines_;
};

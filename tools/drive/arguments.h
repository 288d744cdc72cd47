#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace drive {

/// A command's line, taken from the left. What is absent or malformed throws a `Failure`.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool isEmpty() const { return rest_.empty(); }
    bool startsWithNumber() const;

    std::string word();
    /// A word with nothing after it.
    std::string lastWord();
    /// Not negative.
    double amount();
    engine::Vec2 point();
    /// All that is left, with its inner blanks; it may be empty.
    std::string rest();
    /// Fails when something is left.
    void finish() const;

private:
    double number();

    std::string_view rest_;
};

/// The line without its comment, which starts with a "#" at the start of a word, and without blanks around it.
std::string_view withoutComment(std::string_view line);

}  // namespace drive

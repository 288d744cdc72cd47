#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "core/json.h"
#include "data/kinds.h"

/// How a text field is taken from its key.
enum class TextForm {
    Verbatim,
    WithLineBreaks,  ///< A backslash followed by 'n' becomes a line break.
    OrInteger,       ///< The key may hold an integer, which gives its decimal text.
};

/// Reads the keys of one table row into a record's fields, and remembers the first key that was unusable.
/// Texts and kinds are required; a missing number reads 0 and a missing list stays empty.
class RowReader {
public:
    /// Borrows `row`, which may be any JSON value: one that is no object simply has no keys.
    explicit RowReader(const Json& row) : row_(row) {}

    void read(std::string& field, const char* key, TextForm form = TextForm::Verbatim);
    void read(int& field, const char* key);
    void read(long long& field, const char* key);
    void read(double& field, const char* key);
    void read(std::vector<std::string>& field, const char* key);

    template <class Kind>
    requires std::is_enum_v<Kind>
    void read(Kind& field, const char* key) {
        std::string name;
        read(name, key);
        if (const auto kind = kindNamed<Kind>(name)) {
            field = *kind;
        } else {
            reject(key);
        }
    }

    /// Whether every key read so far was usable. If not, logs that the row at `position` (from 0) is skipped.
    bool accept(int position) const;

private:
    const Json& number(const char* key);
    void reject(const char* key);

    const Json& row_;
    const char* badKey_ = nullptr;
};

#pragma once

#include <string>
#include <vector>

#include "core/json.h"

/// In a move, scale or opacity of an action step: back to the node's base value.
constexpr int kActionBaseValue = 9999;

/// How a member of a layout record is read, where that is not simply as it stands.
enum class LayoutForm {
    Plain,
    Keyword,      ///< In lower case.
    Text,         ///< An integer gives its decimal text.
    ZeroText,     ///< Like `Text`, but anything else gives "0".
    OneIfAbsent,  ///< A switch that is on unless stated.
    IntegerOnly,  ///< Any other number reads 0.
    Hundredths,
    Scale,  ///< In hundredths, unless it is `kActionBaseValue`.
};

/// Reads the members of one layout record into its fields. Unlike a table's row, a record is never refused: what is
/// absent or of another kind reads 0 or empty, and a fraction in an integer is cut off.
class LayoutReader {
public:
    /// Borrows `record`, which may be any JSON value.
    explicit LayoutReader(const Json& record) : record_(record) {}

    void read(std::string& field, const char* key, LayoutForm form = LayoutForm::Plain);
    void read(long long& field, const char* key, LayoutForm form = LayoutForm::Plain);
    void read(double& field, const char* key, LayoutForm form = LayoutForm::Plain);

    /// The five members `key`1 to `key`5.
    void read(std::vector<std::string>& steps, const char* key);
    void read(std::vector<float>& steps, const char* key);

private:
    const Json& find(const char* key);

    const Json& record_;
    std::size_t nextMember_ = 0;
};

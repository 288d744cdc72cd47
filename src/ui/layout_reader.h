#pragma once

#include <string>
#include <vector>

#include "core/json.h"

/// In a move, scale or opacity of an action step: back to the node's base value.
constexpr int kActionBaseValue = 9999;

/// How a member of a layout record is read, where that is not simply as it stands.
enum class LayoutForm {
    plain,
    keyword,      ///< In lower case.
    text,         ///< An integer gives its decimal text.
    zeroText,     ///< Like `text`, but anything else gives "0".
    oneIfAbsent,  ///< A switch that is on unless stated.
    integerOnly,  ///< Any other number reads 0.
    hundredths,
    scale,  ///< In hundredths, unless it is `kActionBaseValue`.
};

/// Reads the members of one layout record into its fields. Unlike a table's row, a record is never refused: what is
/// absent or of another kind reads 0 or empty, and a fraction in an integer is cut off.
class LayoutReader {
public:
    /// Borrows `record`, which may be any JSON value.
    explicit LayoutReader(const Json& record) : record_(record) {}

    void read(std::string& field, const char* key, LayoutForm form = LayoutForm::plain);
    void read(long long& field, const char* key, LayoutForm form = LayoutForm::plain);
    void read(double& field, const char* key, LayoutForm form = LayoutForm::plain);

    /// The five members `key`1 to `key`5.
    void read(std::vector<std::string>& steps, const char* key);
    void read(std::vector<float>& steps, const char* key);

private:
    const Json& find(const char* key);

    const Json& record_;
    std::size_t nextMember_ = 0;
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "core/date_time.h"
#include "core/json.h"

namespace tinyxml2 {
class XMLElement;
}

namespace Soap {

// One plain value type for each of the server's tables. `parse` fills every field from the member or child element of
// its name; one that is missing or of another kind gives 0, false, "" or the present time.
#define FIELD(type, name) type name{};
#define RECORD(name, Name, fields)                   \
    struct name {                                    \
        void parse(const Json& row);                 \
        void parse(const tinyxml2::XMLElement* row); \
        fields                                       \
    };
#include "account/record_list.inc"

/// Files one row of a reply in `AccountService`, under the type that its "ClassType" or "xsi:type" names.
/// Answers false, storing nothing, when it names no known type; a JSON row that names none is described on standard
/// output.
bool parseAccountObject(const Json& row);
bool parseAccountObject(const tinyxml2::XMLElement* row);

/// How many rows of a reply that name no class are described on standard output; the rest are counted in one line
/// after them, as a reply of a few kilobytes can hold a million.
inline constexpr std::size_t kDescribedRowsWithoutClass = 10;

/// Files each row of a reply in `AccountService` as above, but describes only the first rows that name no class (see
/// kDescribedRowsWithoutClass). Answers whether every row was stored.
bool parseAccountObjects(const Json& rows);

/// How much of a row without a class is described: a row of a few kilobytes can hold a million members, and a member
/// a text of megabytes. A longer name or text is cut to kDescribedTextBytes, with engine::kCutMark in place of the
/// rest, and the members past kDescribedMembers are counted in one line.
inline constexpr std::size_t kDescribedMembers = 20;
inline constexpr std::size_t kDescribedTextBytes = 256;

/// Describes a value, and the members of an object, one to a line, as much as the bounds above let it. Session keys
/// and tokens are masked.
void printJsonObject(const Json& value, std::ostream& out);

}  // namespace Soap

/*
 * Turns the rows of a reply into records and stores them in the tables of `AccountService`. The
 * type name of a row is looked up in one of two maps, one for JSON and one for XML, whose entries
 * are generated from the record list. The function found there fills a new record and files it
 * under its ID. A JSON row without a type name is described on standard output instead, within
 * bounds on rows, members and text length.
 */
#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "account/account_service.h"
#include "account/records.h"
#include "core/json.h"
#include "engine/log.h"

namespace Soap {
namespace {

using JsonRow = const Json&;
using XmlRow = const tinyxml2::XMLElement*;

// The keys are views of the string literals that `#name` makes. Those last as long as the program,
// so the map need not own them.
template <typename Row>
using ParserTable = std::unordered_map<std::string_view, void (*)(Row)>;

template <typename Record>
void parseInto(std::map<std::int64_t, Record>& table, const auto& row) {
    Record record;
    record.parse(row);
    // A later row with the same ID replaces the earlier record. A row without a readable ID has ID
    // 0, so several of them share one entry.
    table.insert_or_assign(record.ID, record);
}

// Two for each table, such as `parse_json_account_user_post` and `parse_account_user_post`.
#define RECORD(name, Name, fields)                           \
    void parse_json_##name(JsonRow row) {                    \
        parseInto(AccountService::getInstance()->name, row); \
    }                                                        \
    void parse_##name(XmlRow row) {                          \
        parseInto(AccountService::getInstance()->name, row); \
    }
#include "account/record_list.inc"

const ParserTable<JsonRow> accountObjectJsonParsers{
#define RECORD(name, Name, fields) {#name, parse_json_##name},
#include "account/record_list.inc"
};

const ParserTable<XmlRow> accountObjectXmlParsers{
#define RECORD(name, Name, fields) {#name, parse_##name},
#include "account/record_list.inc"
};

bool dispatch(const auto& parsers, std::string_view typeName, const auto& row) {
    const auto parser = parsers.find(typeName);
    if (parser == parsers.end()) return false;
    parser->second(row);
    return true;
}

const char* kindName(const Json& value) {
    if (value.isBool()) return value.asBool() ? "True" : "False";
    if (value.isObject()) return "Object";
    if (value.isArray()) return "Array";
    if (value.isString()) return "String";
    return value.isNumber() ? "Number" : "Null";
}

bool isSecret(std::string_view member) {
    // The match is exact and minds upper and lower case. A new member that holds a key or token
    // needs its name here, or its value is printed.
    constexpr std::array kSecrets{"UserSession", "SocialToken", "SocialUserKey", "InstantUniqueKey"};
    return std::ranges::find(kSecrets, member) != kSecrets.end();
}

/// One line such as "1 more member" or "2 more rows without a class".
void printMore(std::size_t count, std::string_view noun, std::string_view rest, std::ostream& out) {
    out << count << " more " << noun << (count == 1 ? "" : "s") << rest << '\n' << std::flush;
}

/// Where a cut at most `bytes` into the text falls between two characters. A byte of the form 10xxxxxx goes on a
/// character, which has at most three of them; in a text that is not UTF-8, the cut may still fall among such bytes.
std::size_t characterBoundary(std::string_view text, std::size_t bytes) {
    constexpr int kMostContinuationBytes = 3;
    const auto continues = [&](std::size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    std::size_t cut = bytes;
    // Needs `bytes` below the text's size, as `text[cut]` is read; `printCut` has returned by then
    // for shorter texts. If a three-byte character starts at 255, byte 256 is a continuation, so
    // the cut moves back to 255 and the whole character is left out.
    for (int back = 0; back < kMostContinuationBytes && cut > 0 && continues(cut); ++back) --cut;
    return cut;
}

/// The text as it is, or no more than its first kDescribedTextBytes, whole characters only, and the cut mark.
void printCut(std::string_view text, std::ostream& out) {
    if (text.size() <= kDescribedTextBytes) {
        out << text;
        return;
    }
    out << text.substr(0, characterBoundary(text, kDescribedTextBytes)) << engine::kCutMark;
}

void printMember(std::string_view name, const Json& value, std::ostream& out) {
    out << "Type of member ";
    printCut(name, out);
    out << " is " << kindName(value);
    // Booleans are told by their kind, "True" or "False". Objects and arrays show their kind
    // alone, so what is nested in them is not printed.
    if (value.isString() || value.isNumber()) {
        out << " value:";
        if (isSecret(name)) {
            out << "***";
        } else if (value.isString()) {
            printCut(value.asString(), out);
        } else {
            out << value.asDouble();
        }
    }
    out << '\n' << std::flush;
}

}  // namespace

bool parseAccountObject(const Json& row) {
    if (!row.isObject()) return false;

    const Json& typeName = row["ClassType"];
    if (!typeName.isString()) {
        printJsonObject(row, std::cout);
        return false;
    }
    return dispatch(accountObjectJsonParsers, typeName.asString(), row);
}

bool parseAccountObjects(const Json& rows) {
    bool allStored = true;
    std::size_t withoutClass = 0;
    for (const Json& row : rows.elements()) {
        const bool namesNoClass = row.isObject() && !row["ClassType"].isString();
        // The counter moves only for objects that lack a class name, thanks to the order of the
        // `&&`. With 13 such rows, ten are described and the closing line says "3 more rows
        // without a class". Rows of another kind go on to `parseAccountObject`, which answers
        // false without printing.
        if (namesNoClass && ++withoutClass > kDescribedRowsWithoutClass) {
            allStored = false;  // as parseAccountObject answers, but undescribed
            continue;
        }
        allStored &= parseAccountObject(row);
    }
    if (withoutClass > kDescribedRowsWithoutClass) {
        printMore(withoutClass - kDescribedRowsWithoutClass, "row", " without a class", std::cout);
    }
    return allStored;
}

bool parseAccountObject(const tinyxml2::XMLElement* row) {
    const char* typeName = row->Attribute("xsi:type");
    // `Attribute` gives null when the row has no such attribute, and a `string_view` must not be
    // built from null, so the test comes first.
    return typeName && dispatch(accountObjectXmlParsers, typeName, row);
}

void printJsonObject(const Json& value, std::ostream& out) {
    out << "value type: " << kindName(value) << '\n' << std::flush;
    if (!value.isObject()) return;

    out << "bundle size: " << value.size() << '\n' << std::flush;
    const Json::Object& members = value.members();
    // `first` must not be asked for more than the span holds, hence the `min`. An object with 25
    // members gets 20 described and then "5 more members".
    for (const auto& [name, member] : std::span(members).first(std::min(members.size(), kDescribedMembers))) {
        printMember(name, member, out);
    }
    if (members.size() > kDescribedMembers) {
        printMore(members.size() - kDescribedMembers, "member", "", out);
    }
}

}  // namespace Soap

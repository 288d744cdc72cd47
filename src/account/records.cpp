#include "account/records.h"

#include "net/json_form.h"
#include "net/xml_form.h"

namespace Soap {
namespace {

using namespace vell_network;

// The field's type picks the reader, and the row's type picks its JSON or its XML form.

void read(const auto& row, const char* name, int& field) {
    field = getInt(row, name);
}

void read(const auto& row, const char* name, std::int64_t& field) {
    field = getInt64(row, name);
}

void read(const auto& row, const char* name, double& field) {
    field = getDouble(row, name);
}

void read(const auto& row, const char* name, bool& field) {
    field = getBool(row, name);
}

void read(const auto& row, const char* name, std::string& field) {
    field = getString(row, name);
}

void read(const auto& row, const char* name, vell_util::DateTime& field) {
    field = getDateTime(row, name);
}

}  // namespace

// clang-format off
#define FIELD(type, name) read(row, #name, name);
#define RECORD(name, Name, fields)                               \
    void name::parse(const Json& row) { fields }            \
    void name::parse(const tinyxml2::XMLElement* row) { fields }
#include "account/record_list.inc"
// clang-format on

}  // namespace Soap

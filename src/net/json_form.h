#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/date_time.h"
#include "core/json.h"
#include "net/http_message.h"
#include "net/network_result.h"

// The wire format that the game speaks.
//   request: "args=" + urlencode(base64(xxtea(form, request key)))
//   reply:   xxtea(zlib(JSON object), reply key)

namespace vell_network {

/// The one flag of a record that counts as set when the server leaves it out.
inline constexpr std::string_view kFlagSetByDefault = "RoadmapCloseButton";

/// Keeps letters, digits and "-._~"; any other byte becomes "%" and two lower-case hexadecimal digits.
std::string urlencode(std::string_view text);

/// Posts the form to that path of the game server.
void callJsonRequest(const std::string& path, const std::string& form, HttpCallback replyHandler);

/// The reply's JSON; a null value when the body does not decipher, inflate or parse.
Json responseToJson(const HttpResponseAdvance& response);

/// Fills the parameter from any response, however broken; a readable one also sets the server clock and hands its
/// records to the game. Always answers true: the outcome is the parameter's `result`.
bool parseJsonResponse(const HttpResponseAdvance& response, NetworkCallbackParameter& parameter);
bool parseJsonResponse(const Json& reply, NetworkCallbackParameter& parameter);

// The fields of a record. One that is missing, of another kind or too large reads as 0, false, "" or the present time.
int getInt(const Json& record, const char* name);
std::int64_t getInt64(const Json& record, const char* name);
double getDouble(const Json& record, const char* name);
std::string getString(const Json& record, const char* name);
bool getBool(const Json& record, const char* name);
vell_util::DateTime getDateTime(const Json& record, const char* name);
vell_util::TimeSpan getTimeSpan(const Json& record, const char* name);

}  // namespace vell_network

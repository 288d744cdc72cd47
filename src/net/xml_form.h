#pragma once

#include <cstdint>
#include <string>

#include "core/date_time.h"
#include "net/http_message.h"
#include "net/network_result.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

// The server's other wire format, which no request of the game asks for: a plain form out, an XML document back.

namespace vell_network {

/// Posts the form, as it is, to that path under the game server's "/View/".
void callXmlRequest(const std::string& path, const std::string& form, HttpCallback replyHandler);
/// The same: logs go to the game server too.
void callLogRequest(const std::string& path, const std::string& form, HttpCallback replyHandler);

/// A body that is no XML leaves the document without elements.
void responseToXml(const HttpResponseAdvance& response, tinyxml2::XMLDocument& document);

/// As `parseJsonResponse`, except that the HTTP status is ignored and only a successful reply's records are stored.
bool parseXmlResponse(const HttpResponseAdvance& response, NetworkCallbackParameter& parameter);
bool parseXmlResponse(const tinyxml2::XMLDocument& document, NetworkCallbackParameter& parameter);

/// The rows of a data-set document, or null. The parameter's result tells whether it is such a document at all.
const tinyxml2::XMLElement* getNewDataSet(const tinyxml2::XMLDocument& document, NetworkCallbackParameter& parameter);

/// No entry of a result dictionary concerns the transport itself.
inline void parseResultDictionary(const NetworkCallbackParameter&) {}

// The fields of a record. A child element that is missing or empty reads as 0, false, "" or the present time.
int getInt(const tinyxml2::XMLElement* record, const char* name);
std::int64_t getInt64(const tinyxml2::XMLElement* record, const char* name);
double getDouble(const tinyxml2::XMLElement* record, const char* name);
std::string getString(const tinyxml2::XMLElement* record, const char* name);
bool getBool(const tinyxml2::XMLElement* record, const char* name);
vell_util::DateTime getDateTime(const tinyxml2::XMLElement* record, const char* name);
vell_util::TimeSpan getTimeSpan(const tinyxml2::XMLElement* record, const char* name);

}  // namespace vell_network

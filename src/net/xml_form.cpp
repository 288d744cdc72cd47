/*
 * Sends form requests and turns their XML replies into a `NetworkCallbackParameter`. The response
 * overload of `parseXmlResponse` parses the body and hands the document to the other overload,
 * which reads the root element through `readReply` and then runs the after-parse callback. The
 * field getters all end in `childText`, directly or through one another, and so share its handling
 * of absent children. `NetworkManager` holds the shared state: it is given the server time, the
 * records, the dictionary and the last result, in an order its callbacks can observe.
 */
#include "net/xml_form.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <utility>

#include "core/number_text.h"
#include "net/http_client.h"
#include "net/json_form.h"
#include "net/network_manager.h"

namespace vell_network {
namespace {

using tinyxml2::XMLConstHandle;
using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

/// Null when the child is missing or empty.
const char* childText(const XMLElement* parent, const char* name) {
    // The handle passes a null parent through, so the field getters accept a null record and give
    // their defaults.
    const XMLElement* child = XMLConstHandle(parent).FirstChildElement(name).ToElement();
    return child ? child->GetText() : nullptr;
}

NetworkResult readResultCode(const XMLElement* root) {
    const std::string text = getString(root, "ResultCode");
    char* end = nullptr;
    const long long code = std::strtoll(text.c_str(), &end, 10);
    // Text without a leading number leaves `end` at the start, and a number outside
    // `NetworkResult` fails the range check; both become `kUnreadableReply`. Trailing text is
    // ignored, so "12abc" reads as 12.
    const bool isNumber = end != text.c_str() && std::in_range<NetworkResult>(code);
    return isNumber ? static_cast<NetworkResult>(code) : ResultCode::kUnreadableReply;
}

void readDictionary(const XMLElement* root, ResultDictionary& dictionary) {
    const XMLElement* entry =
        XMLConstHandle(root).FirstChildElement("ResultDictionary").FirstChildElement().ToElement();
    for (; entry; entry = entry->NextSiblingElement()) {
        if (const char* value = entry->GetText()) dictionary.emplace(entry->Name(), value);
    }
}

void readReply(const XMLElement* root, NetworkCallbackParameter& parameter) {
    NetworkManager& network = *NetworkManager::getInstance();
    network.setServerTime(getString(root, "ResponseTime"));
    parameter.result = readResultCode(root);
    if (const char* exception = childText(root, "Exception")) parameter.exceptionText = exception;

    // Runs once the code is known but before any record is stored. Records follow only on success,
    // while the dictionary is read and handed on for failed replies too.
    network.runCallbackBeforeParseObjects(parameter.result);
    if (parameter.result == ResultCode::kSuccess) network.parseObjectsWithXML(root);
    readDictionary(root, parameter.resultDictionary);
    network.parseResultDictionary(parameter.resultDictionary);
}

}  // namespace

void callXmlRequest(const std::string& path, const std::string& form, HttpCallback replyHandler) {
    HttpClientAdvance::getInstance()->send({.type = HttpRequestAdvance::Type::Post,
                                            .url = getServerIP() + "/View/" + path,
                                            .data = toBytes(form),
                                            .callback = std::move(replyHandler)});
}

void callLogRequest(const std::string& path, const std::string& form, HttpCallback replyHandler) {
    callXmlRequest(path, form, std::move(replyHandler));
}

void responseToXml(const HttpResponseAdvance& response, XMLDocument& document) {
    // `Parse` needs text that ends in a zero, hence the string; it keeps its own copy, so the
    // temporary may go.
    document.Parse(std::string(asText(response.data)).c_str());
}

bool parseXmlResponse(const HttpResponseAdvance& response, NetworkCallbackParameter& parameter) {
    XMLDocument document;
    responseToXml(response, document);
    parseXmlResponse(document, parameter);
    // Set after the overload has returned, so the after-parse callback runs before the manager is
    // given this result.
    NetworkManager::getInstance()->setLastResult(parameter.result);
    return true;
}

// Returns true even for a document without a root, so callers must look at `parameter.result`. The
// after-parse callback runs in both cases.
bool parseXmlResponse(const XMLDocument& document, NetworkCallbackParameter& parameter) {
    if (const XMLElement* root = document.FirstChildElement()) {
        readReply(root, parameter);
    } else {
        parameter.result = ResultCode::kUnreadableReply;
    }
    NetworkManager::getInstance()->runCallbackAfterParseObjects(parameter);
    return true;
}

const XMLElement* getNewDataSet(const XMLDocument& document, NetworkCallbackParameter& parameter) {
    const XMLConstHandle dataSet = XMLConstHandle(document).FirstChildElement("DataSet");
    // Success means only that `DataSet` has some child. The returned pointer can still be null,
    // when the rows' element is absent, so test both.
    parameter.result = dataSet.FirstChild().ToNode() ? ResultCode::kSuccess : ResultCode::kNoDataSet;
    return dataSet.FirstChildElement("diffgr:diffgram").FirstChildElement("NewDataSet").ToElement();
}

int getInt(const XMLElement* record, const char* name) {
    // The cast keeps the low 32 bits: 4294967297 reads as 1.
    return static_cast<int>(getInt64(record, name));
}

std::int64_t getInt64(const XMLElement* record, const char* name) {
    return std::strtoll(getString(record, name).c_str(), nullptr, 10);
}

double getDouble(const XMLElement* record, const char* name) {
    return vell_util::stringToDouble(getString(record, name));
}

std::string getString(const XMLElement* record, const char* name) {
    const char* text = childText(record, name);
    return text ? text : "";
}

bool getBool(const XMLElement* record, const char* name) {
    const char* text = childText(record, name);
    // Only the exact text "true" counts; "True" and "1" read as false. Without text, the name
    // decides instead.
    return text ? std::string_view(text) == "true" : name == kFlagSetByDefault;
}

vell_util::DateTime getDateTime(const XMLElement* record, const char* name) {
    const char* text = childText(record, name);
    return text ? vell_util::DateTime(text) : vell_util::DateTime();
}

vell_util::TimeSpan getTimeSpan(const XMLElement* record, const char* name) {
    const char* text = childText(record, name);
    return text ? vell_util::TimeSpan(text) : vell_util::TimeSpan();
}

}  // namespace vell_network

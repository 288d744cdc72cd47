/*
 * Seals a form into a POST body and opens a reply body into JSON, then spreads the result over the
 * caller's parameter and the game. callJsonRequest seals the text and gives it to the HTTP client
 * along with the handler. The handler is expected to pass the response to parseJsonResponse, which
 * decodes it and goes on to the overload for JSON. The clock, the game's hooks and the last result
 * are shared through the NetworkManager singleton. The getters at the end read one field each and
 * give a default for a value that does not fit.
 */
#include "net/json_form.h"

#include <utility>

#include "core/codecs.h"
#include "core/settings.h"
#include "engine/format.h"
#include "net/http_client.h"
#include "net/network_manager.h"

namespace vell_network {
namespace {

constexpr long kInternalServerErrorStatus = 500;

// Plain range checks do not depend on the locale, and a byte above 0x7f matches none of them,
// whether char is signed or not.
bool isUnreserved(char c) {
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return isLetter || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

// Base64 text may hold "+", "/" and "=", which have a meaning of their own in a form body, so it
// is escaped as well: "/" becomes "%2f".
Bytes sealForm(const std::string& form) {
    Bytes cipher;
    Bytes base64;
    xxtea_encrypt(settings().requestKey, form, cipher);
    base64_encode(cipher, base64);
    return toBytes("args=" + urlencode(asText(base64)));
}

// An entry counts only when both items are strings: one whose "Item2" is the number 5 is dropped,
// not stored as an empty text.
void readDictionary(const Json& pairs, ResultDictionary& dictionary) {
    for (const Json& pair : pairs.elements()) {
        if (pair["Item1"].isString() && pair["Item2"].isString()) {
            dictionary.emplace(getString(pair, "Item1"), getString(pair, "Item2"));
        }
    }
}

// The clock is set first, so the hooks and the records that follow already see the server's time.
void readReply(const Json& reply, NetworkCallbackParameter& parameter) {
    NetworkManager& network = *NetworkManager::getInstance();
    network.setServerTime(getString(reply, "ResponseTime"));
    const Json& code = reply["ResultCode"];
    // A missing code, or one in quotes such as "0", makes the result unreadable, yet the records
    // and the dictionary below are still handed on.
    parameter.result = code.isInt() ? code.asInt() : ResultCode::kUnreadableReply;
    parameter.exceptionText = reply["Exception"].asString(parameter.exceptionText);

    network.runCallbackBeforeParseObjects(parameter.result);
    network.parseObjectsWithJson(reply["AccountObjects"]);  // those of a failed call too
    readDictionary(reply["ResultDictionary"], parameter.resultDictionary);
    network.parseResultDictionary(parameter.resultDictionary);
}

}  // namespace

std::string urlencode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            // Without the cast, a signed char holding 0xe9 would widen to a negative int and print
            // as "%ffffffe9" instead of "%e9".
            encoded += engine::format("%%%02x", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

void callJsonRequest(const std::string& path, const std::string& form, HttpCallback replyHandler) {
    // The address already ends in a slash; the server expects both.
    HttpClientAdvance::getInstance()->send({.type = HttpRequestAdvance::Type::Post,
                                            .url = getServerIP() + "/" + path,
                                            .data = sealForm(form),
                                            .callback = std::move(replyHandler)});
}

Json responseToJson(const HttpResponseAdvance& response) {
    Bytes packed;
    Bytes text;
    xxtea_decrypt(settings().replyKey, response.data, packed);
    // A few kilobytes can inflate to gigabytes, and their JSON takes many times its text, so the text that comes out
    // has the bound of a reply as well.
    vell_util::uncompressZip(packed, text, settings().maxReplyBytes);
    // Neither step above is tested by itself: a body that fails one ends as a null value, which
    // parseJsonResponse recognizes because it is not an object.
    return Json::parse(asText(text));
}

bool parseJsonResponse(const HttpResponseAdvance& response, NetworkCallbackParameter& parameter) {
    // The body of a 500 reply is taken as plain text, not deciphered. This branch returns before
    // the game's hooks and setLastResult, so neither happens for it.
    if (response.statusCode == kInternalServerErrorStatus) {
        parameter.result = ResultCode::kServerError;
        if (!response.data.empty()) parameter.exceptionText = asText(response.data);
        return true;
    }
    // The hooks run inside this call and still see the previous LastResult, which changes only
    // afterwards.
    parseJsonResponse(responseToJson(response), parameter);
    NetworkManager::getInstance()->setLastResult(parameter.result);
    return true;
}

bool parseJsonResponse(const Json& reply, NetworkCallbackParameter& parameter) {
    if (reply.isObject()) {
        readReply(reply, parameter);
    } else {
        parameter.result = ResultCode::kUnreadableReply;
    }
    NetworkManager::getInstance()->runCallbackAfterParseObjects(parameter);
    return true;
}

// A number too large for an int, such as 3000000000, reads as 0 instead of wrapping; getInt64 can
// take it.
int getInt(const Json& record, const char* name) {
    return record[name].isInt() ? record[name].asInt() : 0;
}

std::int64_t getInt64(const Json& record, const char* name) {
    return record[name].isInt64() ? record[name].asInt64() : 0;
}

double getDouble(const Json& record, const char* name) {
    // The server's integers are signed 64-bit, so one just past that range is a broken field, as for getInt64. One too
    // large even for 64 unsigned bits is read as a real number.
    const Json& value = record[name];
    return value.isUint64() ? 0.0 : value.asDouble();
}

std::string getString(const Json& record, const char* name) {
    const std::string& text = record[name].asString();
    // Cuts the text at its first NUL. Without one, find gives npos and substr keeps everything.
    return text.substr(0, text.find('\0'));
}

bool getBool(const Json& record, const char* name) {
    // The default applies only to a missing flag; one that is present goes through asBool whatever
    // its kind. The names are compared as text, not as pointers, because the constant is a
    // string_view.
    return record.has(name) ? record[name].asBool() : name == kFlagSetByDefault;
}

vell_util::DateTime getDateTime(const Json& record, const char* name) {
    // Only the kind is tested: a garbled string still becomes some instant, since DateTime takes
    // any text. setServerTime is stricter.
    return record[name].isString() ? vell_util::DateTime(record[name].asString()) : vell_util::DateTime();
}

vell_util::TimeSpan getTimeSpan(const Json& record, const char* name) {
    return vell_util::TimeSpan(record[name].asString());
}

}  // namespace vell_network

/*
 * Takes the layers off a request and puts those of a reply on. A request is "args=" followed by
 * percent-escaped base64 of the encrypted form, and a failure in any layer yields nothing. A reply
 * is compressed and then encrypted, and leaves as raw bytes without base64.
 */
#include "server/envelope.h"

#include <charconv>

#include "engine/codecs.h"

namespace server {
namespace {

std::optional<std::string> urldecode(std::string_view text) {
    constexpr std::size_t kEscapeLength = 3;  // "%2b"
    std::string decoded;
    for (std::size_t mark = text.find('%'); mark != text.npos; mark = text.find('%')) {
        const std::string_view escape = text.substr(mark, kEscapeLength);
        unsigned char byte = 0;
        const char* end = std::from_chars(escape.data() + 1, escape.data() + escape.size(), byte, 16).ptr;
        // Both digits must have been read: "%2B" ends at 3 and gives "+", while "%2g" or a cut-off
        // "%2" ends at 2 and is refused.
        if (end != escape.data() + kEscapeLength) return std::nullopt;

        decoded.append(text.substr(0, mark)).push_back(static_cast<char>(byte));
        text.remove_prefix(mark + kEscapeLength);
    }
    return decoded.append(text);
}

}  // namespace

std::optional<std::string> openRequest(std::string_view body, const std::string& requestKey) {
    constexpr std::string_view kPrefix = "args=";
    if (!body.starts_with(kPrefix)) return std::nullopt;

    const auto base64 = urldecode(body.substr(kPrefix.size()));
    const auto cipher = base64 ? engine::base64Decode(*base64) : std::nullopt;
    const auto form = cipher ? engine::xxteaDecrypt(requestKey, *cipher) : std::nullopt;
    if (!form) return std::nullopt;
    return std::string(asText(*form));
}

std::string sealReply(std::string_view json, const std::string& replyKey) {
    // Compression comes first, since encrypted bytes hardly shrink.
    return std::string(asText(engine::xxteaEncrypt(replyKey, engine::deflate(toBytes(json)))));
}

}  // namespace server

#pragma once

#include <optional>
#include <string>
#include <string_view>

// The server's end of the wire format of `net/json_form.h`.
namespace server {

/// The form inside a request's body. Nothing when the body is no request, or one under another key.
std::optional<std::string> openRequest(std::string_view body, const std::string& requestKey);

/// The body that carries a reply's JSON text.
std::string sealReply(std::string_view json, const std::string& replyKey);

}  // namespace server

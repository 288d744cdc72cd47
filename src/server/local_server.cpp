#include "server/local_server.h"

#include <httplib.h>
#include <malloc.h>

#include <optional>

#include "core/date_time.h"
#include "server/envelope.h"

namespace server {
namespace {

constexpr char kServicePathPattern[] = R"(/{1,2}RunService\.asmx/Run)";
constexpr std::size_t kMaxBodyBytes = 8 * 1024 * 1024;
constexpr int kPayloadTooLargeStatus = 413;
constexpr int kInternalServerErrorStatus = 500;
constexpr std::size_t kLongReplyTextBytes = 1024 * 1024;

/// Nothing when the body is cut off or too long. Left to the library, a form could be no longer than 8 KiB.
std::optional<std::string> readBody(const httplib::Request& request, const httplib::ContentReader& reader) {
    if (request.is_multipart_form_data()) return "";  // no request of the game's
    std::string body;
    const auto append = [&body](const char* bytes, std::size_t count) {
        return body.append(bytes, count).size() <= kMaxBodyBytes;
    };
    if (!reader(append)) return std::nullopt;
    return body;
}

/// The library has already set the status of a body that is cut off, or declared too long; one sent in chunks can
/// only be found too long on the way.
void refuse(const std::string& reason, httplib::Response& response) {
    if (response.status < 400) response.status = kPayloadTooLargeStatus;
    response.set_content(reason, "text/plain");
}

}  // namespace

LocalServer::LocalServer(const ServerOptions& options)
    : options_(options),
      service_(options.databasePath),
      endpoint_(
          options.port, [this](httplib::Server& http) { addRoutes(http); }, options.connectionDeadline) {}

void LocalServer::addRoutes(httplib::Server& http) {
    // A longer body is read to its end and thrown away, so that the client is still listening for the refusal.
    http.set_payload_max_length(kMaxBodyBytes);
    http.Post(kServicePathPattern, [this](const auto& request, auto& response, const httplib::ContentReader& reader) {
        const auto body = readBody(request, reader);
        if (!body) return refuse("a request must be whole and at most 8 MiB long", response);
        try {
            response.set_content(answer(*body), "application/octet-stream");
        } catch (const DatabaseError& error) {
            response.status = kInternalServerErrorStatus;
            response.set_content(error.what(), "text/plain");
        }
    });
}

std::string LocalServer::answer(std::string_view body) {
    const auto form = openRequest(body, options_.requestKey);
    Reply reply = form ? service_.answer(*form) : Reply{kMalformedRequest, "the request cannot be deciphered"};
    // Local time, like the game's clock before its first reply, so that no timer jumps at the login.
    const std::string now = vell_util::DateTime::localNow().toString();
    const std::string text = std::move(reply).toJson(now).toString();
    // A long list leaves this thread's malloc arena with tens of megabytes of freed records, which it would otherwise
    // keep for itself for the rest of the run.
    if (text.size() > kLongReplyTextBytes) malloc_trim(0);
    return sealReply(text, options_.replyKey);
}

}  // namespace server

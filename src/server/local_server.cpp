#include "server/local_server.h"

#include <httplib.h>

#include "core/date_time.h"
#include "server/envelope.h"

namespace server {
namespace {

constexpr char kServicePathPattern[] = R"(/{1,2}RunService\.asmx/Run)";
constexpr std::size_t kMaxBodyBytes = 8 * 1024 * 1024;
constexpr int kInternalServerErrorStatus = 500;

/// Empty when the body is cut off or too long. Left to the library, a form could be no longer than 8 KiB.
std::string readBody(const httplib::Request& request, const httplib::ContentReader& reader) {
    std::string body;
    const auto append = [&body](const char* bytes, std::size_t count) {
        return body.append(bytes, count).size() <= kMaxBodyBytes;
    };
    const bool isWhole = !request.is_multipart_form_data() && reader(append);
    return isWhole ? body : "";
}

}  // namespace

LocalServer::LocalServer(const ServerOptions& options)
    : options_(options),
      service_(options.databasePath),
      endpoint_(options.port, [this](httplib::Server& http) { addRoutes(http); }) {}

void LocalServer::addRoutes(httplib::Server& http) {
    http.Post(kServicePathPattern, [this](const auto& request, auto& response, const httplib::ContentReader& reader) {
        try {
            response.set_content(answer(readBody(request, reader)), "application/octet-stream");
        } catch (const DatabaseError& error) {
            response.status = kInternalServerErrorStatus;
            response.set_content(error.what(), "text/plain");
        }
    });
}

std::string LocalServer::answer(std::string_view body) {
    const auto form = openRequest(body, options_.requestKey);
    const Reply reply = form ? service_.answer(*form) : Reply{kMalformedRequest, "the request cannot be deciphered"};
    // Local time, like the game's clock before its first reply, so that no timer jumps at the login.
    const std::string now = vell_util::DateTime::localNow().toString();
    return sealReply(reply.toJson(now).toString(), options_.replyKey);
}

}  // namespace server

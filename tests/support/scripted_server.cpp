/*
 * Answers every request through `respond`, which gets its answer from `takeAnswer`: a file served
 * at that path comes first, then the front of the queue, then a 404. The HTTP library calls the
 * handlers on its own threads while the test queues answers and reads requests, so `lock_` guards
 * all three collections. The endpoint is declared last and so is destroyed first, while the
 * members its handlers use still exist.
 */
#include "support/scripted_server.h"

#include <httplib.h>

#include <thread>

#include "core/settings.h"
#include "server/envelope.h"

ScriptedServer::ScriptedServer()
    : endpoint_(0, [this](httplib::Server& http) {
          const httplib::Server::Handler handler = [this](auto& request, auto& response) {
              respond(request, response);
          };
          // The library refuses a form as long as a save unless the handler reads the body itself.
          const auto postHandler = [this](httplib::Request request, auto& response,
                                          const httplib::ContentReader& read) {
              // Collects the body piece by piece into the handler's own copy of the request;
              // returning true asks for the next piece.
              read([&](const char* data, std::size_t size) {
                  request.body.append(data, size);
                  return true;
              });
              respond(request, response);
          };
          http.Get(".*", handler).Post(".*", postHandler).Put(".*", handler).Delete(".*", handler);
      }) {}

ScriptedServer::Answer ScriptedServer::sealed(const std::string& json) {
    return {.body = server::sealReply(json, settings().replyKey)};
}

void ScriptedServer::queue(Answer answer) {
    const std::scoped_lock lock(lock_);
    queue_.push_back(std::move(answer));
}

void ScriptedServer::serve(const std::string& path, Answer answer) {
    const std::scoped_lock lock(lock_);
    files_[path] = std::move(answer);
}

std::vector<ScriptedServer::Request> ScriptedServer::requests() const {
    const std::scoped_lock lock(lock_);
    // Hands out a copy, so the caller can go through it while further requests arrive.
    return requests_;
}

std::vector<std::string> ScriptedServer::forms() const {
    std::vector<std::string> forms;
    for (const Request& request : requests()) {
        // A body that cannot be opened still gets an entry, which keeps the forms in step with
        // `requests()`.
        forms.push_back(server::openRequest(request.body, settings().requestKey).value_or("undecipherable"));
    }
    return forms;
}

ScriptedServer::Answer ScriptedServer::takeAnswer(const httplib::Request& request) {
    const std::scoped_lock lock(lock_);
    // Noted before an answer is chosen, so requests that end in a 404 are listed too.
    requests_.push_back({request.method, request.path, request.get_header_value("Range"), request.body});
    if (files_.contains(request.path)) return files_[request.path];
    if (queue_.empty()) return {.status = 404, .body = "<html>Not found</html>"};

    Answer answer = std::move(queue_.front());
    queue_.pop_front();
    return answer;
}

void ScriptedServer::respond(const httplib::Request& request, httplib::Response& response) {
    const Answer answer = takeAnswer(request);
    // The lock is free again by now, so a slow answer holds up neither the test nor other
    // requests.
    std::this_thread::sleep_for(answer.delay);
    // Only a plain 200 becomes a 206 for a range request; a scripted error or redirect keeps its
    // status.
    response.status = answer.status == 200 && !request.ranges.empty() ? 206 : answer.status;
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    if (!answer.cutOff) return response.set_content(answer.body, "text/plain");

    // Of a 1000-byte body it writes 500, and returning false makes the library drop the connection
    // although 1000 were announced. The body is copied in because this runs after `respond` has
    // returned.
    const auto sendHalf = [body = answer.body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        sink.write(body.data() + offset, length / 2);
        return false;
    };
    response.set_content_provider(answer.body.size(), "text/plain", sendHalf);
}

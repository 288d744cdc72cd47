#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/http_endpoint.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

/// An HTTP server that says what a test tells it to, well-behaved or not, and notes what it was asked.
class ScriptedServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string location;  ///< For a redirect.
        bool cutOff = false;   ///< Hangs up halfway through the body.
        std::chrono::milliseconds delay{};
    };

    struct Request {
        std::string method;
        std::string path;
        std::string range;
        std::string body;
    };

    ScriptedServer();

    /// A reply of the game server with that JSON text.
    static Answer sealed(const std::string& json);

    /// Answers the next request that has no answer yet. When none is left, the answer is 404.
    void queue(Answer answer);
    /// Serves a file at that path, to HEAD and range requests too, without using up the queue.
    void serve(const std::string& path, Answer answer);

    std::string url() const { return endpoint_.url(); }
    std::vector<Request> requests() const;
    /// The deciphered forms of those requests.
    std::vector<std::string> forms() const;

private:
    Answer takeAnswer(const httplib::Request& request);
    void respond(const httplib::Request& request, httplib::Response& response);

    mutable std::mutex lock_;
    std::deque<Answer> queue_;
    std::map<std::string, Answer> files_;
    std::vector<Request> requests_;
    server::HttpEndpoint endpoint_;
};

#pragma once

#include <stdexcept>
#include <string>

#include "core/json.h"
#include "net/network_result.h"

namespace server {

// Codes of this server's own. To the game each is just a failure.
constexpr NetworkResult kMalformedRequest = 4000;
constexpr NetworkResult kInvalidSession = 4001;
constexpr NetworkResult kNoSuchPost = 4002;
constexpr NetworkResult kNoModifiedSave = 4003;

struct Reply {
    NetworkResult code = ResultCode::kSuccess;
    std::string exception;
    Json::Array records;  ///< Fields that a record leaves out take their defaults in the game.
    ResultDictionary dictionary;

    /// Takes the records, which for a long list of posts come to many megabytes.
    Json toJson(const std::string& responseTime) &&;
};

/// Ends a call with `kMalformedRequest`, undoing whatever it had changed.
struct MalformedRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace server

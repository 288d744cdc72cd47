#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "net/network_result.h"

namespace server {

// Codes of this server's own. To the game each is just a failure.
constexpr NetworkResult kMalformedRequest = 4000;
constexpr NetworkResult kInvalidSession = 4001;
constexpr NetworkResult kNoSuchPost = 4002;
constexpr NetworkResult kNoModifiedSave = 4003;

/// One row of "AccountObjects". Fields that it leaves out take their defaults in the game.
struct Record {
    using Value = std::variant<std::int64_t, bool, std::string>;

    std::string classType;
    std::vector<std::pair<std::string, Value>> fields;
};

struct Reply {
    NetworkResult code = ResultCode::kSuccess;
    std::string exception;
    std::vector<Record> records;
    ResultDictionary dictionary;

    std::string toJson(const std::string& responseTime) const;
};

/// Ends a call with `kMalformedRequest`, undoing whatever it had changed.
struct MalformedRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace server

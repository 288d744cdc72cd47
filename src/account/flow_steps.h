#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "account/flow_result.h"

/// The steps that the flows are made of.
namespace flow {

struct Session {
    std::string userKey;
    std::int64_t userID = 0;
};

/// Calls the callback, unless it is empty.
void report(const FlowCallback& callback, FlowResult result);

/// The current session. Without a user id there is none, and the callback has been told so.
std::optional<Session> requireSession(const FlowCallback& callback);

/// A reply handler that passes the reply on to the callback.
NetworkCallback inBackground(FlowCallback callback);

/// Opens a blocking wait now. The reply handler ends it, then passes the reply on.
NetworkCallback behindLoadingScreen(FlowCallback callback);

}  // namespace flow

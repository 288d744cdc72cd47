#pragma once

#include <functional>
#include <string>

#include "net/network_result.h"

/// What a server flow tells its caller. The codes are named in `ResultCode`.
struct FlowResult {
    NetworkResult code = ResultCode::kSuccess;
    std::string message;

    bool operator==(const FlowResult&) const = default;
};

/// May be empty when the result is of no interest.
using FlowCallback = std::function<void(FlowResult)>;

/// Passes a reply's code and exception text to the callback.
void runFlowCallbackWithNetworkCallbackParameter(const FlowCallback& callback,
                                                 const NetworkCallbackParameter& parameter);

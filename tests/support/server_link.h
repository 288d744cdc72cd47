#pragma once

#include <functional>
#include <optional>
#include <string>

#include "account/flow_result.h"
#include "drive/reply_pacer.h"

/// Connects the game's transport to the server at an address, as the game start does, for as long as it lives.
/// Replies arrive only in `step`, one frame after their request, never at once. The engine needs a writable directory.
class ServerLink {
public:
    explicit ServerLink(const std::string& url);
    ~ServerLink();

    /// Delivers the replies to the requests sent so far.
    void step() { pacer_->beginFrame(); }
    /// Steps until no request is left, follow-ups included.
    void settle();

    /// Starts a flow, settles, and gives its result. Fails the test unless the callback ran exactly once.
    ///
    ///     link.run(AccountFlowManager::login);
    FlowResult run(const std::function<void(FlowCallback)>& flow);

private:
    std::optional<drive::ReplyPacer> pacer_;
};

#pragma once

#include <cstddef>
#include <functional>
#include <stop_token>
#include <string>

#include "core/settings.h"
#include "net/http_message.h"

namespace vell_network {

/// The client's settings as they stood when a request was sent. Each transfer has its own copy, so none needs a lock.
struct TransferOptions {
    int connectTimeout = 30;  ///< Seconds.
    int readTimeout = 60;  ///< Seconds for the whole transfer, however steadily it trickles; a download has no limit.
    /// Bytes that the body may hold, and apart from it the header lines; a download's body has no limit.
    std::size_t maxReplyBytes = settings().maxReplyBytes;
    bool offline = false;
    std::string cookieFilePath;
    std::string caFilePath;
    std::function<void(std::size_t bytes)> writeFileCallback;
};

/// Readies libcurl. Call it on the main thread before the first transfer.
void initializeTransfers();

/// Makes the transfer on the calling thread. A stop request fails it within about a second.
HttpResponseAdvance performTransfer(HttpRequestAdvance request, const TransferOptions& options, std::stop_token stop);

}  // namespace vell_network

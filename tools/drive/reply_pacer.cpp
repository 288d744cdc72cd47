#include "drive/reply_pacer.h"

#include <algorithm>

#include "engine/event_scope.h"
#include "net/http_client.h"

using vell_network::HttpClientAdvance;

namespace drive {

ReplyPacer::ReplyPacer(int delayFrames) : delayFrames_(std::max(delayFrames, 1)) {
    HttpClientAdvance::getInstance()->setAutomaticDelivery(false);
}

ReplyPacer::~ReplyPacer() {
    HttpClientAdvance::getInstance()->setAutomaticDelivery(true);
}

void ReplyPacer::beginFrame() {
    HttpClientAdvance& client = *HttpClientAdvance::getInstance();
    // Requests that have no due frame yet were sent in the frame that has just ended.
    dueFrames_.resize(client.getUndeliveredCount(), frame_ + delayFrames_);
    ++frame_;

    client.waitForTransfers();
    // The window delivers its replies within a frame, which is one piece of work.
    const engine::EventScope delivery;
    while (!dueFrames_.empty() && dueFrames_.front() <= frame_) {
        dueFrames_.pop_front();
        client.dispatchResponseCallbacks();
    }
    client.waitForTransfers();  // for the requests that those callbacks sent
}

}  // namespace drive

#pragma once

#include <functional>
#include <memory>

namespace engine {

/// Whatever the game does in answer to one event of the host (a frame, a touch, a key) is one piece of work. A layer
/// above may open each piece, so as to do once at its end what the piece asked of it several times: the opener answers
/// a token that lives as long as the piece, and whose destruction ends it.
using EventOpener = std::function<std::shared_ptr<void>()>;

/// Replaces the opener; an empty one opens nothing. Only for the main thread.
void setEventOpener(EventOpener opener);

/// One piece of work for as long as it lives. Pieces may nest, within a touch that ends another, say; each ends, also
/// when it throws.
class EventScope {
public:
    EventScope();
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

private:
    std::shared_ptr<void> piece_;
};

}  // namespace engine

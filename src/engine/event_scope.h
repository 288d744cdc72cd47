#pragma once

#include <functional>

namespace engine {

/// Whatever the game does in answer to one event of the host (a frame, a touch, a key) is one piece of work. A layer
/// above may bracket each piece, so as to do once at its end what the piece asked of it several times.
struct EventBrackets {
    std::function<void()> begin;
    std::function<void()> end;
};

/// Replaces the brackets; empty ones bracket nothing. Only for the main thread.
void setEventBrackets(EventBrackets brackets);

/// One piece of work for as long as it lives. Pieces may nest, within a touch that ends another, say; each begin has
/// its end, also when the piece throws.
class EventScope {
public:
    EventScope();
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;
    ~EventScope();

private:
    std::function<void()> end_;  ///< As it was at the begin, so that a change of brackets meanwhile ends what began.
};

}  // namespace engine

#pragma once

#include <functional>
#include <memory>

namespace engine {

/// The events of the host: a frame; a wake of a window that makes no frames, as when it is minimised, now and then; and
/// whatever comes between them (a touch, a key, a reply delivered at the end).
enum class Event { Frame, Wake, Other };

/// Whatever the game does in answer to one event of the host (a frame, a touch, a key) is one piece of work. A layer
/// above may open each piece, so as to do once at its end what the piece asked of it several times: the opener answers
/// a token that lives as long as the piece, and whose destruction ends it. It hears which event it is, so that what
/// wants doing once a frame, rather than once an event, is done so.
using EventOpener = std::function<std::shared_ptr<void>(Event event)>;

/// Replaces the opener; an empty one opens nothing. Only for the main thread.
void setEventOpener(EventOpener opener);

/// One piece of work for as long as it lives. Pieces may nest, within a touch that ends another, say; each ends, also
/// when it throws.
class EventScope {
public:
    explicit EventScope(Event event = Event::Other);
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

private:
    std::shared_ptr<void> piece_;
};

}  // namespace engine

/*
 * Holds one opener for the process; without one, a scope's token is null.
 */
#include "engine/event_scope.h"

#include <utility>

namespace engine {
namespace {

EventOpener opener;

}  // namespace

void setEventOpener(EventOpener replacement) {
    opener = std::move(replacement);
}

EventScope::EventScope(Event event) : piece_(opener ? opener(event) : nullptr) {}

}  // namespace engine

#include "engine/event_scope.h"

#include <utility>

namespace engine {
namespace {

EventOpener opener;

}  // namespace

void setEventOpener(EventOpener replacement) {
    opener = std::move(replacement);
}

EventScope::EventScope() : piece_(opener ? opener() : nullptr) {}

}  // namespace engine

#include "engine/event_scope.h"

#include <utility>

namespace engine {
namespace {

EventBrackets brackets;

}  // namespace

void setEventBrackets(EventBrackets replacement) {
    brackets = std::move(replacement);
}

EventScope::EventScope() : end_(brackets.end) {
    if (brackets.begin) brackets.begin();
}

EventScope::~EventScope() {
    if (end_) end_();
}

}  // namespace engine

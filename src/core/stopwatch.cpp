/*
 * Logs the time since the start, not since the previous lap, at each lap and once more when the
 * last owner of the shared pointer lets go.
 */
#include "core/stopwatch.h"

#include "core/clock.h"
#include "engine/log.h"

namespace vell_util {

std::shared_ptr<Stopwatch> Stopwatch::start(const std::string& name) {
    // Uses new because std::make_shared cannot reach the private constructor.
    return std::shared_ptr<Stopwatch>(new Stopwatch(name));
}

Stopwatch::Stopwatch(std::string name) : start_(getCurrentMicrosecond()), name_(std::move(name)) {
    engine::log("Stopwatch: %s: start", name_.c_str());
}

Stopwatch::~Stopwatch() {
    engine::log("Stopwatch: %s: elapsed: %lld", name_.c_str(), elapsed());
}

void Stopwatch::lap(const std::string& label) {
    ++laps_;
    engine::log("Stopwatch: %s: lap: %s elapsed: %lld", name_.c_str(), label.c_str(), elapsed());
}

void Stopwatch::lap() {
    lap(std::to_string(laps_ + 1));
}

long long Stopwatch::elapsed() const {
    return getCurrentMicrosecond() - start_;
}

}  // namespace vell_util

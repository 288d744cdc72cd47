#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vell_util {

/// Writes its start, its laps and, when released, its total to the log, in microseconds.
class Stopwatch {
public:
    static std::shared_ptr<Stopwatch> start(const std::string& name);

    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;
    ~Stopwatch();

    void lap(const std::string& label);
    /// Labels the lap with its number.
    void lap();

private:
    explicit Stopwatch(std::string name);
    long long elapsed() const;

    int laps_ = 0;
    std::int64_t start_;
    std::string name_;
};

}  // namespace vell_util

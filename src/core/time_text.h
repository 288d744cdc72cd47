#pragma once

#include <cstdint>
#include <string>

// Durations as the screens show them. The examples use "d", "h", "m" and "s" for the caller's unit words.

/// "59:59" or "1:00:00".
std::string convertSecondToString(int seconds);

namespace vell_util {

/// "1:01.001" or "1:02:03.004".
std::string convertMillisecondToString(std::int64_t milliseconds);
/// "0:01.234,567".
std::string convertMicrosecondToString(std::int64_t microseconds);

/// "2d"; empty below one day.
std::string getTimeTextWithDay(std::int64_t seconds, const std::string& day);
/// "59", "1:00" or "1440:00".
std::string getTimeTextMinuteColonSecond(std::int64_t seconds);
/// "1d 23h 59m". Seconds show only in place of zero minutes: "1h1s".
std::string getTimeTextWithDayHourMin(std::int64_t seconds, const std::string& day, const std::string& hour,
                                      const std::string& minute, const std::string& second);
/// The same, but nothing follows the hours: "1d 23h".
std::string getTimeTextWithDayHour(std::int64_t seconds, const std::string& day, const std::string& hour,
                                   const std::string& minute, const std::string& second);
/// The longer the duration, the coarser the form: "23h 59m", "1d 23h", "2d".
std::string getTimeTextWithActive(std::int64_t seconds, const std::string& day, const std::string& hour,
                                  const std::string& minute, const std::string& second);

}  // namespace vell_util

using vell_util::convertMillisecondToString;

#pragma once

#include <compare>
#include <cstdint>
#include <string>

// Instants and durations. Their text form is "2020-5-6T7:8:9"; numbers that a text lacks read as 0.
// Results in seconds are truncated toward zero, and are 2077252342 when an operand is not a date at all.
namespace vell_util {

class TimeSpan {
public:
    TimeSpan() = default;
    TimeSpan(const std::string& text);
    TimeSpan& operator=(const std::string& text);

    /// Takes the time part alone, which needs a date before it: "0-0-0T1:30:0".
    void initializeByString(const std::string& text);

    auto operator<=>(const TimeSpan&) const = default;
    /// In seconds.
    std::int64_t operator-(const TimeSpan& other) const;

private:
    std::int64_t microseconds_ = 0;
};

/// A calendar date of the years 1400 to 10000 with a time of day, in no particular zone.
class DateTime {
public:
    /// Now, by the server clock.
    DateTime();
    /// Midnight of that date. Throws std::out_of_range when there is no such day.
    DateTime(int year, int month, int day);
    DateTime(const std::string& text);
    DateTime& operator=(const std::string& text);

    /// Now, by the device's clock and zone, in whole seconds. Unlike DateTime(), any thread may ask.
    static DateTime localNow();
    /// The inverse of getTotalSeconds.
    static DateTime fromTotalSeconds(std::int64_t seconds);
    /// No time at all. It sorts after every instant.
    static DateTime notADateTime();

    /// A date that does not exist gives the earliest instant when its year is below 1400, and else the latest.
    void initializeByString(const std::string& text);
    /// Empty when the value lies outside the calendar.
    std::string toString() const;

    // Each is 0 when the value lies outside the calendar.
    int getYear() const;
    int getMonth() const;
    int getDay() const;
    /// The Julian day number, which grows by one each midnight.
    std::int64_t getDayNumber() const;

    /// Seconds since 1970-01-01T00:00:00.
    std::int64_t getTotalSeconds() const;
    DateTime& addSeconds(std::int64_t seconds);

    auto operator<=>(const DateTime&) const = default;
    /// In seconds.
    std::int64_t operator-(const DateTime& other) const;

private:
    explicit DateTime(std::int64_t microseconds) : microseconds_(microseconds) {}

    /// Since the midnight that starts Julian day 0.
    std::int64_t microseconds_;
};

/// Seconds from now until the instant; negative once it is past.
std::int64_t getTimeIntervalByLocalTime(const DateTime& instant);
/// Seconds since the instant.
std::int64_t getTimeIntervalByBeforeTime(const DateTime& instant);

// These compare the instant's calendar date with today's.
bool isToday(const DateTime& instant);
bool isAfterDay(const DateTime& instant);
bool isBeforeDay(const DateTime& instant);

}  // namespace vell_util

/*
 * Holds instants and durations as 64-bit counts of microseconds, so that comparing and subtracting
 * are integer work. Texts pass through scan: a TimeSpan keeps the time part, and a DateTime adds
 * it to the midnight of the date, which Boost's calendar turns into a day number. Going back,
 * dateOf splits an instant into year, month and day for the getters and toString. The comparisons
 * with today and the intervals from now rest on DateTime(), which asks a hook for the server's
 * time.
 */
#include "core/date_time.h"

#include <boost/date_time/gregorian_calendar.hpp>
#include <boost/date_time/year_month_day.hpp>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "core/clock.h"
#include "core/hooks.h"
#include "engine/format.h"

namespace vell_util {
namespace {

// Boost's ready-made date stops a year short of ours, so its calendar is used with plain numbers.
using Date = boost::date_time::year_month_day_base<int, int, int>;
using Calendar = boost::date_time::gregorian_calendar_base<Date, std::int64_t>;

constexpr int kFirstYear = 1400;
constexpr int kLastYear = 10000;

// In microseconds.
constexpr std::int64_t kSecond = 1'000'000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
// Midnight of 1 January 1970, which is Julian day 2440588 times kDay.
constexpr std::int64_t kUnixEpoch = 210'866'803'200'000'000;
constexpr std::int64_t kEarliest = 192'879'360'000'000'000;
// The last microsecond of 31 December 9999.
constexpr std::int64_t kLatest = 464'269'103'999'999'999;
// Lies beyond kFarthest, so clamping can never turn an ordinary value into this one.
constexpr std::int64_t kNotADateTime = std::numeric_limits<std::int64_t>::max() - 1;
// Values are held within this (about 130,000 years), so that no text from outside can overflow a difference.
constexpr std::int64_t kFarthest = std::int64_t{1} << 62;

constexpr std::int64_t kSecondsOfNotADateTime = 2'077'252'342;

std::int64_t withinReach(std::int64_t microseconds) {
    // Two values held this way differ by at most 2^63 - 2, which still fits.
    return std::clamp(microseconds, -kFarthest + 1, kFarthest - 1);
}

bool exists(const Date& date) {
    if (date.year < kFirstYear || date.year > kLastYear || date.month < 1 || date.month > 12) {
        return false;
    }
    return date.day >= 1 && date.day <= Calendar::end_of_month_day(date.year, date.month);
}

std::int64_t midnightOf(const Date& date) {
    return Calendar::day_number(date) * kDay;
}

Date dateOf(std::int64_t instant) {
    const bool inCalendar = instant >= kEarliest && instant < midnightOf({kLastYear + 1, 1, 1});
    // Outside the calendar the date is 0-0-0, which exists rejects and the getters pass on as
    // zeros.
    return inCalendar ? Calendar::from_day_number(instant / kDay) : Date(0, 0, 0);
}

struct ScannedText {
    Date date;
    std::int64_t time;
};

ScannedText scan(const std::string& text) {
    Date date(0, 0, 0);
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    // Scanning stops at the first mismatch and leaves the remaining numbers 0. "2020-5-6" is
    // therefore midnight, and so is "2020-5-6 7:8:9", where a space stands in place of the T.
    std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &date.year, &date.month, &date.day, &hours, &minutes, &seconds);

    // One minus sign anywhere turns the whole time round.
    const std::int64_t length = std::abs(hours * kHour) + std::abs(minutes * kMinute) + std::abs(seconds * kSecond);
    // "0-0-0T-1:30:0" means 90 minutes back. Adding the signed parts would give only 30, an hour
    // back and half an hour on.
    const bool isNegative = std::min({hours, minutes, seconds}) < 0;
    return {date, withinReach(isNegative ? -length : length)};
}

std::int64_t secondsBetween(std::int64_t later, std::int64_t earlier) {
    // This comes before the subtraction, so two values that are no date differ by the marker and
    // not by 0.
    if (later == kNotADateTime || earlier == kNotADateTime) {
        return kSecondsOfNotADateTime;
    }
    return (later - earlier) / kSecond;
}

}  // namespace

TimeSpan::TimeSpan(const std::string& text) {
    initializeByString(text);
}

TimeSpan& TimeSpan::operator=(const std::string& text) {
    initializeByString(text);
    return *this;
}

void TimeSpan::initializeByString(const std::string& text) {
    microseconds_ = scan(text).time;
}

std::int64_t TimeSpan::operator-(const TimeSpan& other) const {
    return secondsBetween(microseconds_, other.microseconds_);
}

// The first call creates the owner of the server clock, whose own DateTime may then be read while it is being built.
DateTime::DateTime() : microseconds_(kNotADateTime) {
    *this = coreHooks().serverTime();
}

DateTime::DateTime(int year, int month, int day) : microseconds_(kNotADateTime) {
    // The day number is plain arithmetic on the day, so without this check 31 April would quietly
    // become 1 May.
    if (!exists({year, month, day})) {
        throw std::out_of_range(engine::format("there is no date %d-%d-%d", year, month, day));
    }
    microseconds_ = midnightOf({year, month, day});
}

DateTime::DateTime(const std::string& text) : microseconds_(kNotADateTime) {
    initializeByString(text);
}

DateTime& DateTime::operator=(const std::string& text) {
    initializeByString(text);
    return *this;
}

DateTime DateTime::localNow() {
    return fromTotalSeconds(getLocalSecond());
}

DateTime DateTime::fromTotalSeconds(std::int64_t seconds) {
    return DateTime(kUnixEpoch).addSeconds(seconds);
}

DateTime DateTime::notADateTime() {
    return DateTime(kNotADateTime);
}

void DateTime::initializeByString(const std::string& text) {
    const auto [date, time] = scan(text);
    if (exists(date)) {
        // The time is not held to one day: "2020-5-6T25:0:0" is one o'clock on 7 May, and a
        // negative time reaches into the day before.
        microseconds_ = withinReach(midnightOf(date) + time);
    } else {
        // The time is dropped here. An empty text has year 0 and gives kEarliest, while
        // "2020-13-1" gives kLatest.
        microseconds_ = date.year >= kFirstYear ? kLatest : kEarliest;
    }
}

std::string DateTime::toString() const {
    const Date date = dateOf(microseconds_);
    if (!exists(date)) {
        return {};
    }
    // Each remainder drops the larger units before the division. Fractions of a second are lost,
    // so reading the text back gives the instant cut to whole seconds.
    const auto hours = static_cast<int>(microseconds_ % kDay / kHour);
    const auto minutes = static_cast<int>(microseconds_ % kHour / kMinute);
    const auto seconds = static_cast<int>(microseconds_ % kMinute / kSecond);
    return engine::format("%d-%d-%dT%d:%d:%d", date.year, date.month, date.day, hours, minutes, seconds);
}

int DateTime::getYear() const {
    return dateOf(microseconds_).year;
}

int DateTime::getMonth() const {
    return dateOf(microseconds_).month;
}

int DateTime::getDay() const {
    return dateOf(microseconds_).day;
}

std::int64_t DateTime::getDayNumber() const {
    return microseconds_ / kDay;
}

std::int64_t DateTime::getTotalSeconds() const {
    return secondsBetween(microseconds_, kUnixEpoch);
}

DateTime& DateTime::addSeconds(std::int64_t seconds) {
    // Adding to the marker would make it look like a real instant, so it stays as it is.
    if (microseconds_ != kNotADateTime) {
        // The seconds are clamped before they are multiplied, since a huge count would overflow in
        // the product. The step is then at most 2^62, and its sum with a value within reach still
        // fits.
        const std::int64_t step = std::clamp(seconds, -kFarthest / kSecond, kFarthest / kSecond) * kSecond;
        microseconds_ = withinReach(microseconds_ + step);
    }
    return *this;
}

std::int64_t DateTime::operator-(const DateTime& other) const {
    return secondsBetween(microseconds_, other.microseconds_);
}

std::int64_t getTimeIntervalByLocalTime(const DateTime& instant) {
    // "Now" is the server's time here, whatever the name says. An instant that is no date gives
    // the marker instead of an interval.
    return instant - DateTime();
}

std::int64_t getTimeIntervalByBeforeTime(const DateTime& instant) {
    return DateTime() - instant;
}

bool isToday(const DateTime& instant) {
    return instant.getDayNumber() == DateTime().getDayNumber();
}

bool isAfterDay(const DateTime& instant) {
    // The value of notADateTime has a day number far above that of any calendar date, so it counts
    // as a later day.
    return instant.getDayNumber() > DateTime().getDayNumber();
}

bool isBeforeDay(const DateTime& instant) {
    return instant.getDayNumber() < DateTime().getDayNumber();
}

}  // namespace vell_util

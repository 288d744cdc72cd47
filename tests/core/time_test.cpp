/*
 * Pins date parsing, day comparison, the stopwatch and the time texts. The fixture freezes the
 * clock at noon on 10 March 2024, so tests that depend on the current time have fixed answers.
 * Hooks and the log sink that a test installs are global, and the fixture resets them afterwards.
 */
#include <gmock/gmock.h>

#include "core/clock.h"
#include "core/date_time.h"
#include "core/hooks.h"
#include "core/stopwatch.h"
#include "core/time_text.h"
#include "engine/log.h"

using namespace vell_util;

namespace {

class Time : public testing::Test {
protected:
    // The clock counts microseconds, hence the factor of a million.
    Time() { holdClockAt(DateTime("2024-03-10T12:00:00").getTotalSeconds() * 1'000'000); }
    ~Time() override {
        releaseClock();
        coreHooks() = {};
        engine::setLogSink({});
    }
};

TEST_F(Time, TextsGiveAnInstantWhateverTheyHold) {
    // A time is read only after a "T", and a minus sign covers hours and minutes together, so
    // -1:30 lands at 22:30 the day before. Dates that do not exist become the end of 9999. 67556
    // and 65537 would pass as 2020 and 1 if cut to 16 bits, and must not.
    const std::pair<const char*, const char*> cases[] = {
        {"2020-05-06T07:08:09", "2020-5-6T7:8:9"},        {"2020-02-29 12:00:00", "2020-2-29T0:0:0"},
        {"2020-01-01T24:00:00", "2020-1-2T0:0:0"},        {"2020-01-01T-1:30:00", "2019-12-31T22:30:0"},
        {"10000-12-31T23:59:59", "10000-12-31T23:59:59"}, {"abc", "1400-1-1T0:0:0"},
        {"2019-02-29T10:00:00", "9999-12-31T23:59:59"},   {"67556-01-01", "9999-12-31T23:59:59"},
        {"2020-65537-01", "9999-12-31T23:59:59"},         {"2020-01-01T2147483647:2147483647:0", ""},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(DateTime(text).toString(), written) << text;
    // Unlike the text form, the numeric constructor throws for a date that does not exist.
    EXPECT_THROW(DateTime(2019, 2, 29), std::out_of_range);
}

TEST_F(Time, SecondsAreSixtyFourBitsWide) {
    EXPECT_EQ(DateTime("2038-01-19T03:14:08").getTotalSeconds(), std::int64_t{1} << 31);
    EXPECT_EQ(DateTime(1970, 1, 1).addSeconds(-1).toString(), "1969-12-31T23:59:59");
    EXPECT_EQ(getTimeIntervalByLocalTime(DateTime().addSeconds(3'000'000'000)), 3'000'000'000);
    EXPECT_EQ(getTimeIntervalByBeforeTime(DateTime(2024, 3, 10)), 12 * 3600);
    // Without the date part and its "T" the second span counts as zero, so the difference is the
    // full hour and a half, 5400 seconds.
    EXPECT_EQ(TimeSpan("0-0-0T01:30:00") - TimeSpan("01:30:00"), 5400);
    EXPECT_EQ(DateTime::notADateTime().addSeconds(5) - DateTime(), 2077252342);
}

TEST_F(Time, DaysCompareAsWholeDates) {
    // Month and day cannot be compared on their own: December 2023 has the higher month and 20
    // February the higher day, yet both lie before 10 March 2024.
    const std::pair<const char*, int> cases[] = {
        {"2023-12-01", -1}, {"2024-02-20", -1},         {"2023-03-10", -1}, {"2024-03-09T23:59:59", -1},
        {"2024-03-10", 0},  {"2024-03-10T23:59:59", 0}, {"2024-03-11", 1},  {"2025-01-01", 1},
    };
    for (const auto& [text, order] : cases) {
        const DateTime instant(text);
        EXPECT_EQ(isBeforeDay(instant), order < 0) << text;
        EXPECT_EQ(isToday(instant), order == 0) << text;
        EXPECT_EQ(isAfterDay(instant), order > 0) << text;
    }
}

TEST_F(Time, NowIsTheServerClockOnceItIsConnected) {
    EXPECT_EQ(DateTime().toString(), "2024-3-10T12:0:0");
    coreHooks().serverTime = [] { return DateTime(2031, 7, 4); };
    const DateTime now;
    EXPECT_EQ(std::tuple(now.getYear(), now.getMonth(), now.getDay()), std::tuple(2031, 7, 4));
    // The local clock ignores the server hook and still gives the held time.
    EXPECT_EQ(DateTime::localNow().getYear(), 2024);
}

TEST_F(Time, TheStopwatchLogsItsLaps) {
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view, std::string_view text) { lines.emplace_back(text); });
    auto watch = Stopwatch::start("100%s");
    // The clock moves once, yet both laps report 25, so a lap measures from the start and not from
    // the previous lap. An unnamed lap is labelled with its number.
    holdClockAt(getCurrentMicrosecond() + 25);
    watch->lap("load");
    watch->lap();
    // Destroying the watch writes the closing line, so this has to come before the check.
    watch.reset();
    EXPECT_THAT(lines, testing::ElementsAre("Stopwatch: 100%s: start", "Stopwatch: 100%s: lap: load elapsed: 25",
                                            "Stopwatch: 100%s: lap: 2 elapsed: 25", "Stopwatch: 100%s: elapsed: 25"));
}

TEST(TimeText, ClockForms) {
    EXPECT_EQ(convertSecondToString(3599), "59:59");
    // Hours are not carried into days: 90,061,001 ms is 25 hours, 1 minute, 1 second and 1 ms.
    EXPECT_EQ(convertMillisecondToString(90'061'001), "25:01:01.001");
    EXPECT_EQ(convertMicrosecondToString(1'234'067), "0:01.234,067");
}

TEST(TimeText, WordedForms) {
    // The five parts are days, minutes and seconds, then the three worded forms in the loop's
    // order. Whole zero units are mostly left out, as in 3601 giving "1h1s". The forms part ways
    // at 172800, where just the last drops "0s".
    const std::pair<int, const char*> cases[] = {
        {-5, "|-5|-5s|-5s|-5s"},
        {59, "|59|59s|59s|59s"},
        {61, "|1:01|1m|1m|1m"},
        {3601, "|60:01|1h1s|1h|1h1s"},
        {86400, "1d|1440:00|1d0s|1d0s|1d0s"},
        {86460, "1d|1441:00|1d 1m|1d 1m|1d 1m"},
        {172799, "1d|2879:59|1d 23h 59m|1d 23h|1d 23h"},
        {172800, "2d|2880:00|2d0s|2d0s|2d"},
    };
    for (const auto& [seconds, expected] : cases) {
        std::string forms = getTimeTextWithDay(seconds, "d") + "|" + getTimeTextMinuteColonSecond(seconds);
        for (const auto form : {getTimeTextWithDayHourMin, getTimeTextWithDayHour, getTimeTextWithActive}) {
            forms += "|" + form(seconds, "d", "h", "m", "s");
        }
        EXPECT_EQ(forms, expected);
    }
}

}  // namespace

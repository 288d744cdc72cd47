/*
 * Writes durations either in clock form or with the caller's unit words. The clock form is built
 * up in layers: microseconds extend the millisecond text, which extends the one for seconds. The
 * worded forms share Wording, whose take must be called from the largest unit down, because each
 * call divides only what the one before left over.
 */
#include "core/time_text.h"

#include "engine/format.h"

namespace {

// In seconds.
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

std::string padded(std::int64_t number, int digits) {
    // The cast loses nothing, since the callers pass remainders below 1000. The width comes from
    // the argument: 7 with two digits gives "07".
    return engine::format("%0*d", digits, static_cast<int>(number));
}

std::string minutesAndSeconds(std::int64_t seconds) {
    return std::to_string(seconds / kMinute) + ":" + padded(seconds % kMinute, 2);
}

std::string clockText(std::int64_t seconds) {
    // The hour part appears from 3600 on: 3599 gives "59:59" and 3600 gives "1:00:00". Hours do
    // not roll over into days, so 90000 gives "25:00:00".
    if (seconds < kHour) {
        return minutesAndSeconds(seconds);
    }
    return std::to_string(seconds / kHour) + ":" + padded(seconds % kHour / kMinute, 2) + ":" +
           padded(seconds % kMinute, 2);
}

/// A duration being put into words, largest unit first.
struct Wording {
    std::int64_t secondsLeft;
    std::string text = {};

    /// Moves the whole units into the text, and answers whether there were any.
    bool take(std::int64_t unit, const std::string& word) {
        // A unit without a whole count leaves no "0" behind: with the words "d", "h" and "m", a
        // day and five minutes reads "1d 5m".
        if (secondsLeft < unit) {
            return false;
        }
        text += (text.empty() ? "" : " ") + std::to_string(secondsLeft / unit) + word;
        secondsLeft %= unit;
        return true;
    }

    std::string endWithMinutesOrSeconds(const std::string& minute, const std::string& second) {
        // Seconds appear only when less than a minute is left: with "m" and "s", 125 gives "2m"
        // and 45 gives "45s".
        return take(kMinute, minute) ? text : text + std::to_string(secondsLeft) + second;
    }
};

}  // namespace

std::string convertSecondToString(int seconds) {
    return clockText(seconds);
}

namespace vell_util {

std::string convertMillisecondToString(std::int64_t milliseconds) {
    return clockText(milliseconds / 1000) + "." + padded(milliseconds % 1000, 3);
}

std::string convertMicrosecondToString(std::int64_t microseconds) {
    // For 1234567 the millisecond text of 1234 is "0:01.234", and the remainder makes it
    // "0:01.234,567".
    return convertMillisecondToString(microseconds / 1000) + "," + padded(microseconds % 1000, 3);
}

std::string getTimeTextWithDay(std::int64_t seconds, const std::string& day) {
    Wording wording{seconds};
    // Whatever is left below a whole day is dropped, so less than one day gives an empty text.
    wording.take(kDay, day);
    return wording.text;
}

std::string getTimeTextMinuteColonSecond(std::int64_t seconds) {
    // Minutes are not turned into hours here: 59 gives "59", 60 gives "1:00" and 3600 gives
    // "60:00".
    return seconds < kMinute ? std::to_string(seconds) : minutesAndSeconds(seconds);
}

std::string getTimeTextWithDayHourMin(std::int64_t seconds, const std::string& day, const std::string& hour,
                                      const std::string& minute, const std::string& second) {
    Wording wording{seconds};
    wording.take(kDay, day);
    wording.take(kHour, hour);
    return wording.endWithMinutesOrSeconds(minute, second);
}

std::string getTimeTextWithDayHour(std::int64_t seconds, const std::string& day, const std::string& hour,
                                   const std::string& minute, const std::string& second) {
    Wording wording{seconds};
    wording.take(kDay, day);
    // Whole hours end the text and drop the minutes. Without any, the minutes step in, so 86700
    // gives "1d 5m".
    return wording.take(kHour, hour) ? wording.text : wording.endWithMinutesOrSeconds(minute, second);
}

std::string getTimeTextWithActive(std::int64_t seconds, const std::string& day, const std::string& hour,
                                  const std::string& minute, const std::string& second) {
    // The longer the duration, the coarser the text: from two days on only days, from one day on
    // days and hours, and below that hours and minutes.
    if (seconds >= 2 * kDay) {
        return getTimeTextWithDay(seconds, day);
    }
    if (seconds >= kDay) {
        return getTimeTextWithDayHour(seconds, day, hour, minute, second);
    }
    return getTimeTextWithDayHourMin(seconds, day, hour, minute, second);
}

}  // namespace vell_util

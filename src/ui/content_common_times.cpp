/*
 * Turns a number of seconds into clock text and an instant into a date, and shows them on an
 * object. Two getters do the clock formatting, and two base setters pass their results to
 * setUiObjectString. The remaining setters only choose the separator and whether hours appear; the
 * "Auto" ones decide that by comparing the time with one hour.
 */
#include <array>

#include "core/text.h"
#include "engine/format.h"
#include "ui/content_common.h"

namespace {

constexpr std::int64_t kHourSeconds = 3600;
constexpr char kSpacedColon[] = " : ";
constexpr char kColon[] = ":";
constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Pads to at least two digits and cuts nothing off: 5 becomes "05" and 100 stays "100". The
// parameter is long long to match the format on platforms where std::int64_t is another type.
std::string twoDigits(long long number) {
    return engine::format("%02lld", number);
}

void setWithHoursIfAny(VLUiObject* object, std::int64_t seconds, const char* separator) {
    // The switch comes at exactly one hour: 3599 shows "59 : 59" and 3600 shows "01 : 00 : 00".
    if (seconds < kHourSeconds) {
        VLUiContentCommon::setRemainSecondStringBaseUnderHour(object, seconds, separator);
    } else {
        VLUiContentCommon::setRemainSecondStringBase(object, seconds, separator, "");
    }
}

}  // namespace

std::string VLUiContentCommon::getRemainSecondStringBase(std::int64_t seconds, const std::string& separator,
                                                         const std::string& suffix) {
    // Only the rest below a full hour goes to the shorter form: 3725 leaves 125, which gives "02"
    // and "05", and the hour "01" goes in front. Hours do not roll over into days, so 90000
    // seconds start with "25".
    const std::string underHour = getRemainSecondStringBaseUnderHour(seconds % kHourSeconds, separator);
    return twoDigits(seconds / kHourSeconds) + separator + underHour + (vell_util::isEmptyText(suffix) ? "" : suffix);
}

std::string VLUiContentCommon::getRemainSecondStringBaseUnderHour(std::int64_t seconds, const std::string& separator) {
    // Minutes are not wrapped at 60, so a caller passing 3725 directly gets "62" and "05". The
    // seconds are expected to be zero or more, as division and remainder keep a minus sign in both
    // parts.
    return twoDigits(seconds / 60) + separator + twoDigits(seconds % 60);
}

void VLUiContentCommon::setRemainSecondStringBase(VLUiObject* object, std::int64_t seconds,
                                                  const std::string& separator, const std::string& suffix) {
    setUiObjectString(object, getRemainSecondStringBase(seconds, separator, suffix));
}

void VLUiContentCommon::setRemainSecondStringBaseUnderHour(VLUiObject* object, std::int64_t seconds,
                                                           const std::string& separator) {
    setUiObjectString(object, getRemainSecondStringBaseUnderHour(seconds, separator));
}

void VLUiContentCommon::setRemainSecondStringWithColon(VLUiObject* object, std::int64_t seconds,
                                                       const std::string& suffix) {
    setRemainSecondStringBase(object, seconds, kSpacedColon, suffix);
}

void VLUiContentCommon::setRemainSecondStringWithColonUnderHour(VLUiObject* object, std::int64_t seconds) {
    setRemainSecondStringBaseUnderHour(object, seconds, kSpacedColon);
}

void VLUiContentCommon::setRemainSecondStringWithColonAuto(VLUiObject* object, std::int64_t seconds) {
    setWithHoursIfAny(object, seconds, kSpacedColon);
}

void VLUiContentCommon::setRemainSecondStringWithColonNoMergin(VLUiObject* object, std::int64_t seconds,
                                                               const std::string& suffix) {
    setRemainSecondStringBase(object, seconds, kColon, suffix);
}

void VLUiContentCommon::setRemainSecondStringWithColonNoMerginUnderHour(VLUiObject* object, std::int64_t seconds) {
    setRemainSecondStringBaseUnderHour(object, seconds, kColon);
}

void VLUiContentCommon::setRemainSecondStringWithColonNoMerginAuto(VLUiObject* object, std::int64_t seconds) {
    setWithHoursIfAny(object, seconds, kColon);
}

void VLUiContentCommon::setOnlyDate(VLUiObject* object, vell_util::DateTime instant) {
    // Month 0 marks an instant outside the calendar. Returning here leaves the object's text as it
    // was and keeps the index below from becoming -1, since months count from 1 and the table from
    // 0.
    if (instant.getMonth() == 0) return;
    setUiObjectString(object,
                      engine::format("%d-%s-%d", instant.getYear(), kMonths[instant.getMonth() - 1], instant.getDay()));
}

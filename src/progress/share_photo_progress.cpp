/*
 * Tells which kinds of photo share were made today, and how many.
 */
#include "progress/share_photo_progress.h"

#include <algorithm>

bool SharePhotoProgress::isTodayShared(SharePhotoType type) const {
    // A kind with no record counts as not shared; checking first keeps `at` from throwing.
    return list_.contains(type) && vell_util::isToday(list_.at(type).lastSharedTime);
}

int SharePhotoProgress::getTodaySharedCount() const {
    return static_cast<int>(std::ranges::count_if(list_, [&](const auto& slot) { return isTodayShared(slot.first); }));
}

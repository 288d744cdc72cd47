#pragma once

#include "core/singleton.h"
#include "data/bundle.h"

#define NOTICE_FIELDS(FIELD, MEMBER)       \
    FIELD(std::string, Keycode, "keycode") \
    FIELD(std::string, Text, "text")

/// A line of the play field's ticker.
class NoticeBundle : public Bundle {
    RECORD_FIELDS(NOTICE_FIELDS)
};

/// The notices, and which comes next. A lookup that misses answers null.
class NoticeLoader : public Singleton<NoticeLoader> {
public:
    NoticeLoader();

    void loadDogData();
    void parseDogData(const Json& rows);

    const RowsByPosition<NoticeBundle>& getNoticeBundles() const { return notices_; }
    std::shared_ptr<NoticeBundle> getNoticeBundle(const std::string& keycode) const;
    /// The file's first notice at first, then a random one with another keycode than the last.
    /// When there is no other, the last one again; null when the table is empty.
    std::shared_ptr<NoticeBundle> getNextRandomNoticeBundle();

private:
    RowsByPosition<NoticeBundle> notices_;
    std::shared_ptr<NoticeBundle> last_;
};

#pragma once

#include <map>

#include "core/date_time.h"
#include "core/singleton.h"

enum class SharePhotoType { Facebook, Twitter, Album, ExtraReward };

struct SharePhotoData {
    vell_util::DateTime lastSharedTime;
};

/// When a photo was last shared in each way, so that each pays once a calendar day. Callers save.
class SharePhotoProgress : public Singleton<SharePhotoProgress> {
public:
    const std::map<SharePhotoType, SharePhotoData>& getList() const { return list_; }

    bool isTodayShared(SharePhotoType type) const;

    /// The extra reward counts too, once it is taken.
    int getTodaySharedCount() const;

    void setSharedPhotoData(SharePhotoType type, const vell_util::DateTime& time) { list_[type] = {time}; }

private:
    std::map<SharePhotoType, SharePhotoData> list_;
};

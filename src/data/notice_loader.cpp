#include "data/notice_loader.h"

#include "data/table.h"

NoticeLoader::NoticeLoader() {
    loadDogData();
}

void NoticeLoader::loadDogData() {
    parseDogData(table::File("_notice.json").rows());
}

void NoticeLoader::parseDogData(const Json& rows) {
    table::parse(rows, notices_);
}

std::shared_ptr<NoticeBundle> NoticeLoader::getNoticeBundle(const std::string& keycode) const {
    return table::find(notices_, keycode);
}

std::shared_ptr<NoticeBundle> NoticeLoader::getNextRandomNoticeBundle() {
    if (notices_.empty()) {
        return nullptr;
    }
    if (!last_) {
        last_ = notices_.begin()->second;
        return last_;
    }
    const auto isFresh = [this](const NoticeBundle& notice) { return notice.getKeycode() != last_->getKeycode(); };
    if (table::findIf(notices_, isFresh)) {
        std::shared_ptr<NoticeBundle> drawn;
        do {
            drawn = table::draw(notices_);
        } while (!isFresh(*drawn));
        last_ = drawn;
    }
    return last_;
}

/*
 * Turns social achievements and photo sharing times into JSON arrays inside the parent record and
 * back, with the progress singletons holding the live state on both ways. Enum kinds travel as
 * their numbers, so renumbering one would attach saved entries to another kind.
 */
#include "progress/share_photo_progress.h"
#include "progress/social_achievement_progress.h"
#include "save/record_values.h"
#include "save/records.h"

namespace {

/// The flags go out as numbers, like the counts.
template <typename Value>
Json writeByKind(const std::map<SocialAchieve, Value>& values) {
    // A flag that is true goes out as 1 and a count of 250 as 250, so one template serves both
    // lists.
    Json array = Json::array();
    for (const auto& [kind, value] : values) {
        array.push(Json::object({{"Keycode", static_cast<int>(kind)}, {"Value", static_cast<std::int64_t>(value)}}));
    }
    return array;
}

}  // namespace

void SocialAchievementSaveData::loadByParent(const Json& parent) {
    auto* progress = SocialAchievementProgress::getInstance();
    // Resetting comes first: the saved entries are then laid over the fresh state, and a flag
    // counts as set for any number but 0.
    progress->initalize();
    for (const Json& saved : objectsOf(parent["achievement"])) {
        progress->setAchievement(SocialAchieve{saved["Keycode"].asInt()}, saved["Value"].asInt64() != 0);
    }
    for (const Json& saved : objectsOf(parent["accrue"])) {
        progress->setAchieveAction(SocialAchieve{saved["Keycode"].asInt()}, saved["Value"].asInt64());
    }
}

void SocialAchievementSaveData::saveByParent(Json& parent) const {
    parent.set("achievement", writeByKind(SocialAchievementProgress::getInstance()->getAchieveList()));
    parent.set("accrue", writeByKind(SocialAchievementProgress::getInstance()->getAchieveValueList()));
}

// Nothing is reset here, so a photo type without an entry in the record keeps the time it had.
void SharePhotoSaveData::loadByParent(const Json& parent) {
    for (const Json& saved : objectsWithText(parent["array"], "lastSharedTime")) {
        const vell_util::DateTime time(saved["lastSharedTime"].asString());
        SharePhotoProgress::getInstance()->setSharedPhotoData(SharePhotoType{saved["key"].asInt()}, time);
    }
}

void SharePhotoSaveData::saveByParent(Json& parent) const {
    Json& array = parent.set("array", Json::array());
    for (const auto& [type, data] : SharePhotoProgress::getInstance()->getList()) {
        array.push(Json::object({{"key", static_cast<int>(type)}, {"lastSharedTime", data.lastSharedTime.toString()}}));
    }
}

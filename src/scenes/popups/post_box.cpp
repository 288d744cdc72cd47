/*
 * Lists the player's posts and keeps their rows current. createList() copies the server's records
 * into `posts_`, and each later redraw shows those in it that are not yet received. The reply to a
 * single receive does not touch the rows: it leaves the id in `receivedIds_`, and the next
 * update() marks the post and redraws. Every such redraw also tells the opener through
 * `redrawOpener_`, so that its red dot follows.
 */
#include "scenes/popups/post_box.h"

#include <optional>

#include "account/account_service.h"
#include "account/account_service_manager.h"
#include "core/settings.h"
#include "core/text.h"
#include "core/time_text.h"
#include "data/costume_loader.h"
#include "data/text_loader.h"
#include "model/game_money.h"
#include "scenes/play/play_scene.h"
#include "scenes/service/option_scene.h"
#include "scenes/shared/burn_in.h"

namespace {

using PostData = VLUiScenePost::PostData;

constexpr int kPackageDays = 30;
constexpr float kCostumeIconScale = 0.5f;

/// How a receive button shows a reward: in which of its three pairs of an icon and an amount, and with what picture.
struct RewardLook {
    std::string_view pair;
    std::string picture;
    float scale = 1;
};

// Moneys are matched first, with footprints and tins sharing one pair. Anything else is looked up
// as a costume piece, which borrows the pair of the bones at half size: set 3 gives
// "walk/ui_walk_icon_costume_03". An id that belongs to no set has no look, and its button shows
// no pair.
std::optional<RewardLook> lookOf(const std::string& rewardId) {
    const std::string picture = GameMoneyController::getGameMoneyImagePath(rewardId);
    if (rewardId == money::kBones) return RewardLook{"b", picture};
    if (rewardId == money::kPoop) return RewardLook{"s", picture};
    if (rewardId == money::kFootPrints || rewardId == money::kTins) return RewardLook{"f", picture};

    const CostumeType set = CostumeLoader::getInstance()->getCostumeType(rewardId);
    if (set == CostumeType::plain) return std::nullopt;
    return RewardLook{"b", "walk/ui_walk_icon_costume_0" + std::to_string(static_cast<int>(set)), kCostumeIconScale};
}

// Rows are reused for other posts, so every pair is set each time.
void drawReward(UiRef button, const PostData& post) {
    const std::optional<RewardLook> look = post.hasReward() ? lookOf(post.rewardId) : std::nullopt;
    for (const std::string pair : {"b", "s", "f"}) {
        const bool isUsed = look && look->pair == pair;
        const UiRef icon = button["name_icon_" + pair].show(isUsed);
        button["name_price_" + pair].show(isUsed).amount(post.rewardAmount);
        // The scale is set even when it is 1, because the same icon may have shown a costume at
        // 0.5 before.
        if (isUsed) icon.picture(look->picture).scale(look->scale);
    }
}

// The server's titles for packages are markers that are swapped for translated text. The daily
// marker followed by 7 becomes the package title, "7" and the word for day; a number outside 1 to
// 30 matches nothing, and the title stays as sent.
std::string titleOf(const PostData& post) {
    if (post.title == settings().packagePostTitle) return textOf("PackageStore_Title");
    for (int day = 1; day <= kPackageDays; ++day) {
        if (post.title == settings().dailyPackagePostTitle + std::to_string(day)) {
            return textOf("PackageStore_Title") + std::to_string(day) + textOf("Day");
        }
    }
    return post.title;
}

std::string timeLeftOf(const PostData& post) {
    if (!post.expires) return textOf("InfinityTime");
    return vell_util::getTimeTextWithDayHour(vell_util::getTimeIntervalByLocalTime(post.expiry), textOf("Day"),
                                             textOf("HourTime"), textOf("Minute"), textOf("Second"));
}

PostData postOf(const Soap::account_user_post& record) {
    return {
        .id = record.ID,
        .rewardId = record.AssetKeycode,
        .rewardAmount = record.AssetValue,
        .received = record.GiftReceive,
        .title = record.DescKr,
        .expires = record.ExpireUse,
        .expiry = record.ExpireEnd,
    };
}

}  // namespace

bool PostData::hasReward() const {
    // Both parts are needed: an id with an amount of zero counts as no reward, so its row gets no
    // button and receiveAll() passes it over.
    return !vell_util::isEmptyText(rewardId) && rewardAmount > 0;
}

bool VLUiScenePost::initialize() {
    applyBurnInOption(*this);
    createReceiveAllButton();
    effectParent_ = ui("name_effect_parent");
    return true;
}

// This and the other two setters fill the same callback, so only the opener named last is told.
void VLUiScenePost::setBaseParent(VLUiSceneBase* field) {
    redrawOpener_ = field->guarded([field] { field->redrawOptionRedDot(); });
}

void VLUiScenePost::setParent(VLUiSceneOption* options) {
    redrawOpener_ = options->guarded([options] { options->redrawRedDot(); });
}

void VLUiScenePost::update(float dt) {
    VLUiSceneBanner::update(dt);
    if (receivedIds_.empty()) return;
    // The ids are taken out before the loop, so each is handled once, and several replies within a
    // frame cost one redraw. at() throws for an unknown id, but these come from posts with a row,
    // which stay in `posts_` even once received.
    for (const std::int64_t id : std::exchange(receivedIds_, {})) posts_.at(id).received = true;
    redrawList();
}

void VLUiScenePost::createReceiveAllButton() {
    ui("name_button_right").onTap([this] { receiveAll(); });
}

// Only the posts with a row are the box's: the others are neither received nor counted, and wait on the server for
// a later opening, lowest ids first.
void VLUiScenePost::createList() {
    const std::int64_t userId = AccountServiceManager::getInstance()->getUserID();
    std::vector<PostData> listed;
    for (const auto& [id, record] : AccountService::getInstance()->account_user_post) {
        // Only listed posts count towards the limit, not the records of other users. With a limit
        // of 3 and the second record someone else's, the first, third and fourth are listed.
        if (listed.size() == settings().maxPostRows) break;
        if (record.UserAccountID != userId) continue;
        listed.push_back(postOf(record));
        posts_[id] = listed.back();
    }
    drawRows(listed);
}

void VLUiScenePost::redrawList() {
    std::vector<PostData> waiting;
    for (const auto& [id, post] : posts_) {
        if (!post.received) waiting.push_back(post);
    }
    drawRows(waiting);
    // Empty after setEtcParent(), and calling an empty function would throw.
    if (redrawOpener_) redrawOpener_();
}

void VLUiScenePost::drawRows(const std::vector<PostData>& posts) {
    ui("name_center_text").show(posts.empty());
    ui("name_post_scrollview").show(!posts.empty());
    const std::vector<UiRef> rows = makeRows("name_post_scrollview", "name_post_group", std::ssize(posts));
    // Rows and posts are paired by index, so there must never be more rows than posts.
    for (std::size_t index = 0; index < rows.size(); ++index) redrawDetail(rows[index], posts[index]);
}

void VLUiScenePost::redrawDetail(UiRef row, const PostData& post) {
    row["name_text_2"].text(titleOf(post));
    row["name_title_right"].text("");
    row["name_text_1"].text(textOf("RemainTime_Colon") + " " + timeLeftOf(post));

    // A reused row still carries the tap of its former post, which would receive the wrong one if
    // it were not cleared.
    const UiRef button = row["name_button"].show(post.hasReward()).clearTap();
    drawReward(button, post);
    // The post is captured by value, because the list it comes from is gone once the rows are
    // drawn.
    if (post.hasReward()) button.onTap([this, post] { receive(post); });
}

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "model/money_ids.h"
#include "server/functions.h"

namespace server {
namespace {

struct Gift {
    std::string_view title;
    std::string_view moneyId;
    std::int64_t amount;
};

struct Coupon {
    std::string_view code;  ///< Capitals, and not in the game's own coupon table, which would answer first.
    Gift gift;
    std::int64_t maxUses = std::numeric_limits<std::int64_t>::max();  ///< By all players together.
};

constexpr Gift kWelcomeGift{"Welcome to Tessel!", money::kPoop, 30};

/// The most posts that a reply lists, the oldest first; the others wait for a later list. The game takes its posts one
/// reply at a time, each listing what is left, so an endless list would cost every take its whole length.
constexpr std::int64_t kMostListedPosts = 1000;

constexpr std::array kCoupons{
    Coupon{.code = "POSTHOUND", .gift = {"Special delivery", money::kPoop, 20}},
    Coupon{.code = "EARLYPUP", .gift = {"The early pup's prize", money::kBones, 5000}, .maxUses = 10},
};

void sendPost(Database& database, std::int64_t userID, const Gift& gift) {
    database.run("INSERT INTO posts (user, title, money, amount) VALUES (?, ?, ?, ?)",
                 {userID, gift.title, gift.moneyId, gift.amount});
}

}  // namespace

void sendWelcomePost(Database& database, std::int64_t userID) {
    sendPost(database, userID, kWelcomeGift);
}

Reply getUserPostList(const Call& call) {
    Reply reply;
    for (const auto& post :
         call.database.run("SELECT id, title, money, amount FROM posts WHERE user = ? ORDER BY id LIMIT ?",
                           {call.userID, kMostListedPosts})) {
        reply.records.push_back(Json::object({{"ClassType", "account_user_post"},
                                              {"ID", post.number(0)},
                                              {"UserAccountID", call.userID},
                                              {"DescKr", post.text(1)},
                                              {"AssetKeycode", post.text(2)},
                                              {"AssetValue", post.number(3)}}));
    }
    return reply;
}

Reply receiveUserPost(const Call& call) {
    const auto taken = call.database.run("DELETE FROM posts WHERE id = ? AND user = ? RETURNING id",
                                         {call.form.number("userPostID"), call.userID});
    // The game has emptied its post table, so it needs the remaining posts even after a refusal.
    Reply reply = getUserPostList(call);
    if (taken.empty()) {
        reply.code = kNoSuchPost;
        reply.exception = "no such post is waiting";
    }
    return reply;
}

Reply registerCoupon(const Call& call) {
    const auto coupon = std::ranges::find(kCoupons, call.form.text("couponCode"), &Coupon::code);
    if (coupon == kCoupons.end()) return {ResultCode::kCouponUnknown, "no such coupon"};

    const auto uses = call.database.run("SELECT COUNT(*), SUM(user = ?) FROM coupon_uses WHERE code = ?",
                                        {call.userID, coupon->code});
    if (uses.front().number(1) > 0) return {ResultCode::kCouponAlreadyUsed, "the coupon has been used"};
    if (uses.front().number(0) >= coupon->maxUses) return {ResultCode::kCouponUsedUp, "the coupon has run out"};

    call.database.run("INSERT INTO coupon_uses (code, user) VALUES (?, ?)", {coupon->code, call.userID});
    sendPost(call.database, call.userID, coupon->gift);
    return getUserPostList(call);  // lights the post box's red dot at once
}

}  // namespace server

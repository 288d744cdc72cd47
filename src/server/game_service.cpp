#include "server/game_service.h"

#include <algorithm>
#include <array>

#include "server/functions.h"

namespace server {
namespace {

// A commit reaches the disk before its call answers, one flush of the write-ahead log, as the game saves what a reply
// gives for good at once: without it a power cut could bring back a post that the game has already paid out.
// Post ids are never reused, so that a request sent twice cannot take a later post.
constexpr char kSchema[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY, device TEXT NOT NULL UNIQUE, platform INTEGER);
    CREATE TABLE IF NOT EXISTS saves (user INTEGER PRIMARY KEY, data TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS modified_saves (user INTEGER PRIMARY KEY, data TEXT NOT NULL, handed_out INTEGER DEFAULT 0);
    CREATE TABLE IF NOT EXISTS posts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, user INTEGER NOT NULL, title TEXT, money TEXT, amount INTEGER);
    CREATE TABLE IF NOT EXISTS coupon_uses (code TEXT, user INTEGER, PRIMARY KEY (code, user));
    CREATE TABLE IF NOT EXISTS logs (id INTEGER PRIMARY KEY, user INTEGER NOT NULL, kind TEXT, entry TEXT);
    COMMIT;
)";

enum class Access { Anyone, Player };

struct Function {
    std::string_view service;
    std::string_view name;
    Access access;
    Reply (*run)(const Call&);
};

constexpr std::array kFunctions{
    Function{"AccountService", "GetUserSession", Access::Anyone, getUserSession},
    Function{"AccountService", "CreateUserAccount", Access::Anyone, createUserAccount},
    Function{"AccountService", "GetUserAccount", Access::Player, getUserAccount},
    Function{"AccountService", "ShowCouponMenu", Access::Player, showCouponMenu},
    Function{"CashService", "GetTime", Access::Anyone, getTime},
    Function{"ClientLogService", "SendClientLog", Access::Player, sendClientLog},
    Function{"ClientLogService", "SendMoneyLog", Access::Player, sendMoneyLog},
    Function{"PostService", "CheckTimePost", Access::Player, getUserPostList},  // no post here is sent by the clock
    Function{"PostService", "GetUserPostList", Access::Player, getUserPostList},
    Function{"PostService", "ReceiveUserPost", Access::Player, receiveUserPost},
    Function{"CouponService", "RegisterCoupon", Access::Player, registerCoupon},
    Function{"SaveService", "LoadUserData", Access::Player, loadUserData},
    Function{"SaveService", "LoadUserDataModify", Access::Player, loadUserDataModify},
    Function{"SaveService", "SaveUserData", Access::Player, saveUserData},
    Function{"SaveService", "DeleteUserData", Access::Player, deleteUserData},
};

const Function& findFunction(const Form& form) {
    const auto found = std::ranges::find(kFunctions, form.text("function"), &Function::name);
    if (found == kFunctions.end() || found->service != form.text("service")) {
        throw MalformedRequest("no such function");
    }
    return *found;
}

}  // namespace

GameService::GameService(const std::filesystem::path& databasePath) : database_(databasePath, kSchema) {}

Reply GameService::answer(std::string_view formText) {
    const std::scoped_lock lock(oneCallAtATime_);
    try {
        Database::Transaction transaction(database_);
        Reply reply = dispatch(Form(formText));
        transaction.commit();
        return reply;
    } catch (const MalformedRequest& fault) {
        return {kMalformedRequest, fault.what()};
    }
}

Reply GameService::dispatch(const Form& form) {
    const Function& function = findFunction(form);
    Call call{form, database_, sessions_};
    if (function.access == Access::Player) {
        call.userID = form.number("userID");
        if (!sessions_.isValid(call.userID, form.text("userKey"))) return {kInvalidSession, "the session is not valid"};
    }
    return function.run(call);
}

}  // namespace server

/*
 * Drives the game service directly, without sockets: the fixture's helpers build requests as
 * key=value pairs joined by "&", and the tests compare the reply's code and records. A second
 * connection to the same database file plants rows that no request could create and reads tables
 * that no reply shows. SQLite's file layer is wrapped before either connection opens, so that
 * flushes to the disk can be counted. Nearly every test starts by joining, which creates an
 * account and returns a fresh key with the player's ID.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>

#include "server/game_service.h"
#include "support/temp_game_dirs.h"

using namespace ResultCode;
using namespace server;

namespace {

/// While it lives, SQLite's files are opened so that their flushes to the disk are counted.
class CountedFlushes {
public:
    // Works on a copy of the default file system, so the system's own stays as it was. Registering
    // with 1 makes the copy the default, and databases opened from then on pass through it without
    // naming it.
    CountedFlushes() : system_(sqlite3_vfs_find(nullptr)), counting_(*system_) {
        counting_.zName = "counted flushes";
        counting_.xOpen = open;
        sqlite3_vfs_register(&counting_, 1);
        instance = this;
    }
    ~CountedFlushes() {
        sqlite3_vfs_unregister(&counting_);
        instance = nullptr;
    }
    // SQLite keeps the address of the registered copy, and the static callbacks keep the address
    // of this object, so neither may move.
    CountedFlushes(const CountedFlushes&) = delete;
    CountedFlushes& operator=(const CountedFlushes&) = delete;

    int count() const { return count_; }

private:
    /// The methods of one kind of file, with its flush swapped for one that counts. First, so that the methods that a
    /// file holds lead back to the rest.
    struct Counting {
        sqlite3_io_methods methods;
        const sqlite3_io_methods* system;
    };

    // The file is the system's own, which only its methods of the same kind can serve.
    static int open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        // The system's own structure is passed on, not the counting copy that SQLite handed in.
        const int status = instance->system_->xOpen(instance->system_, name, file, flags, outFlags);
        // A failed open can leave no methods, and then there is nothing to wrap.
        if (file->pMethods == nullptr) return status;
        // One table serves all files of a kind: the first file of the kind copies the system's
        // methods, later ones find that copy. Open files keep pointers into the map, which stay
        // valid because a std::map never moves its entries when others are added.
        auto [kind, isNew] = instance->kinds_.try_emplace(file->pMethods, *file->pMethods, file->pMethods);
        if (isNew) kind->second.methods.xSync = sync;
        file->pMethods = &kind->second.methods;
        return status;
    }

    static int sync(sqlite3_file* file, int flags) {
        ++instance->count_;
        // The cast holds only while the methods are the first member of Counting, as the two then
        // share an address.
        return reinterpret_cast<const Counting*>(file->pMethods)->system->xSync(file, flags);
    }

    // The callbacks are static and find their counter here, so only one such object may live at a
    // time.
    static inline CountedFlushes* instance = nullptr;
    // Must stay declared before the copy, whose initializer reads through it.
    sqlite3_vfs* system_;
    sqlite3_vfs counting_;
    std::map<const sqlite3_io_methods*, Counting> kinds_;
    int count_ = 0;
};

class GameServiceTest : public testing::Test {
protected:
    struct Player {
        std::string key;
        std::string id;
    };

    Reply account(const std::string& function, const std::string& pairs) {
        return service.answer(pairs + "&service=AccountService&function=" + function);
    }

    // A device without an account still gets a key, which is what creating the account requires.
    Player openSession(const std::string& device) {
        const NetworkCallbackParameter reply{.resultDictionary =
                                                 account("GetUserSession", "deviceID=" + device).dictionary};
        return {reply.findDictionaryFirst("userSession"), reply.findDictionaryFirst("userID")};
    }

    // Two sessions are opened: the first key creates the account, the second comes with the
    // player's ID. The key returned is therefore already the device's second.
    Player join(const std::string& device) {
        account("CreateUserAccount", "userKey=" + openSession(device).key + "&platformTypeID=1&deviceID=" + device);
        return openSession(device);
    }

    Reply call(const Player& player, const std::string& kind, const std::string& function,
               const std::string& pairs = "") {
        return service.answer("userKey=" + player.key + "&userID=" + player.id + pairs + "&service=" + kind +
                              "Service&function=" + function);
    }

    // The order matters: the directory must exist and the counter be registered before the service
    // and the database open their files. Destruction runs backwards, so both connections close
    // before the counter is unregistered.
    TempGameDirs dirs{TempGameDirs::Assets::Empty};
    CountedFlushes flushes;
    GameService service{dirs.writable() / "test.db"};
    Database database{dirs.writable() / "test.db", ""};
};

TEST_F(GameServiceTest, OnlyAPlayersLastTwoKeysAreValid) {
    const Player first = join("phone");
    const Player second = openSession("phone");
    // The device's name is SQL text. The calls below still find their players, so it was taken as
    // a plain name.
    const Player stranger = join("'; DROP TABLE users; --");
    EXPECT_EQ(call(first, "Save", "LoadUserData").code, kSuccess);
    // The key is valid, but belongs to another player than the ID.
    EXPECT_EQ(call({stranger.key, first.id}, "Save", "LoadUserData").code, kInvalidSession);
    EXPECT_EQ(call({"", stranger.id}, "Save", "LoadUserData").code, kInvalidSession);

    // This third session after the account was made pushes out the first player's key and leaves
    // the second's.
    openSession("phone");
    EXPECT_EQ(call(first, "Save", "LoadUserData").code, kInvalidSession);
    EXPECT_EQ(call(second, "Save", "LoadUserData").code, kSuccess);
}

TEST_F(GameServiceTest, AnAccountIsCreatedOnlyWithItsDevicesKey) {
    const std::string key = openSession("phone").key;
    EXPECT_EQ(account("CreateUserAccount", "userKey=" + key + "&platformTypeID=1&deviceID=other").code,
              kInvalidSession);
    // The refused call must not have left an account behind for the other device.
    EXPECT_EQ(account("GetUserSession", "deviceID=other").code, kNoAccountYet);
}

TEST_F(GameServiceTest, APlayerCannotTakeAnothersPost) {
    const Player owner = join("phone");
    const std::string postID = call(owner, "Post", "GetUserPostList").records.at(0)["ID"].toString();
    EXPECT_EQ(call(join("thief"), "Post", "ReceiveUserPost", "&userPostID=" + postID).code, kNoSuchPost);
    // The owner's success shows that the refused attempt did not use the post up.
    EXPECT_EQ(call(owner, "Post", "ReceiveUserPost", "&userPostID=" + postID).code, kSuccess);
}

// Without it, a power cut could bring back a post that the game has already paid out.
TEST_F(GameServiceTest, ACommitReachesTheDiskBeforeItsCallAnswers) {
    const Player player = join("phone");
    const std::string postID = call(player, "Post", "GetUserPostList").records.at(0)["ID"].toString();
    // Read after joining and listing, so that only the flushes of the call below can raise the
    // count.
    const int before = flushes.count();
    EXPECT_EQ(call(player, "Post", "ReceiveUserPost", "&userPostID=" + postID).code, kSuccess);
    EXPECT_GT(flushes.count(), before);
}

TEST_F(GameServiceTest, AListHoldsTheOldestThousandPostsAndTheRestWait) {
    const Player player = join("phone");
    // With the post that joining brings, 1501 wait, well over the 1000 that a list holds.
    for (int post = 0; post < 1500; ++post) {
        database.run("INSERT INTO posts (user, title, money, amount) VALUES (?, 'gift', 'gamemoney04', 1)",
                     {std::stoll(player.id)});
    }
    const auto listedIds = [&](const Reply& reply) {
        std::vector<std::int64_t> ids;
        for (const Json& post : reply.records) ids.push_back(post["ID"].asInt64());
        return ids;
    };
    const std::vector<std::int64_t> first = listedIds(call(player, "Post", "GetUserPostList"));
    ASSERT_EQ(first.size(), 1000u);
    EXPECT_TRUE(std::ranges::is_sorted(first));

    // The reply to taking a post carries the new list: the second oldest now leads, and one post
    // that did not fit before closes it.
    const Reply afterTake = call(player, "Post", "ReceiveUserPost", "&userPostID=" + std::to_string(first.front()));
    const std::vector<std::int64_t> rest = listedIds(afterTake);
    ASSERT_EQ(rest.size(), 1000u);
    EXPECT_EQ(rest.front(), first[1]);
    EXPECT_GT(rest.back(), first.back()) << "the next waiting post moves up";
}

TEST_F(GameServiceTest, AMalformedRequestChangesNothing) {
    const Player player = join("phone");
    call(player, "Save", "SaveUserData", "&data={\"good\":1}");

    // In order: no data, empty data, JSON cut short, a second userID beside the player's own, and
    // a pair without "=".
    for (const char* pairs : {"", "&data=", "&data={\"cut\":", "&userID=2&data={}", "&stray"}) {
        EXPECT_EQ(call(player, "Save", "SaveUserData", pairs).code, kMalformedRequest) << pairs;
    }
    // Digits followed by a letter must not pass as the number they begin with.
    EXPECT_EQ(call({player.key, player.id + "x"}, "Save", "DeleteUserData").code, kMalformedRequest);
    // The function exists, but under the Save service.
    EXPECT_EQ(call(player, "Post", "DeleteUserData").code, kMalformedRequest);
    EXPECT_EQ(service.answer("&").code, kMalformedRequest);
    EXPECT_EQ(call(player, "Save", "LoadUserData").records.at(0)["SaveData"].asString(), "{\"good\":1}");
}

TEST_F(GameServiceTest, ALimitedCouponRunsOut) {
    // Each number serves as a new device, so every call comes from a player who has not used the
    // coupon.
    const auto redeemAsNewPlayer = [this](int number) {
        return call(join(std::to_string(number)), "Coupon", "RegisterCoupon", "&couponCode=EARLYPUP").code;
    };
    for (int number = 1; number <= 10; ++number) EXPECT_EQ(redeemAsNewPlayer(number), kSuccess);
    EXPECT_EQ(redeemAsNewPlayer(11), kCouponUsedUp);
}

TEST_F(GameServiceTest, AModifiedSaveWaitsUntilTheGameHasTakenIt) {
    const Player player = join("phone");
    database.run("INSERT INTO modified_saves (user, data) VALUES (?, '[1]')", {player.id});
    // This save differs from the modified one, so the game has not taken it yet and it keeps
    // waiting. Only the save of equal data further down clears it.
    call(player, "Save", "SaveUserData", "&data={}");
    EXPECT_EQ(call(player, "Save", "LoadUserDataModify").records.at(0)["SaveData"].asString(), "[1]");

    call(player, "Save", "SaveUserData", "&data=[1]");
    EXPECT_EQ(call(player, "Save", "LoadUserDataModify").code, kNoModifiedSave);
}

TEST_F(GameServiceTest, KeepsOnlyTheLatestLogs) {
    const Player player = join("phone");
    for (int number = 1; number <= 510; ++number) {
        call(player, "ClientLog", "SendClientLog", "&log=" + std::to_string(number));
    }
    const auto logs = database.run("SELECT entry FROM logs ORDER BY id");
    ASSERT_EQ(logs.size(), 500u);
    // Of the logs 1 to 510 the newest 500 stay, so the oldest left is 510 - 500 + 1 = 11.
    EXPECT_EQ(logs.front().text(0), "11");
}

}  // namespace

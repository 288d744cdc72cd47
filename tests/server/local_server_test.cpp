/*
 * Runs the game's own account, save, post, coupon, log and time flows against a server in the same
 * process, then sends it raw bodies and starts it on ports and files it must refuse. A flow
 * answers with a code and leaves its data in the game's singletons, where the tests read it.
 * Restarting throws away the game and the server but keeps the directory, so what is found
 * afterwards must have come from the disk.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "account/account_service.h"
#include "account/account_service_manager.h"
#include "account/flows.h"
#include "core/clock.h"
#include "net/http_client.h"
#include "net/json_form.h"
#include "net/network_manager.h"
#include "server/local_server.h"
#include "support/local_server_fixture.h"
#include "support/temp_game_dirs.h"

using namespace ResultCode;

namespace {

/// The game's own flows against the local server, over real sockets.
class LocalServerTest : public testing::Test {
protected:
    void SetUp() override { restartGameAndServer(); }
    void TearDown() override { destroyAllSingletons(); }

    // The old server goes first, then the singletons, and only then is a new pair built and logged
    // in. On the first call there is no game yet, and the reset does nothing.
    void restartGameAndServer() {
        game.reset();
        destroyAllSingletons();
        game.emplace();
        game->logIn();
    }

    /// The code of a flow whose callback comes last.
    NetworkResult run(auto flow, auto... arguments) {
        return game->link.run([&](FlowCallback done) { flow(arguments..., done); }).code;
    }

    // Stands apart from run() because this flow takes another argument after its callback.
    NetworkResult receive(std::int64_t postID) {
        return game->link.run([=](FlowCallback done) { PostFlowManager::receiveUserPost(postID, done, true); }).code;
    }

    static AccountServiceManager& account() { return *AccountServiceManager::getInstance(); }
    // The game's copy of the list, ordered by post ID, so the newest post is last. Flows change it
    // in place, and a restart destroys it: take the reference anew after each.
    static const auto& posts() { return AccountService::getInstance()->account_user_post; }

    TempGameDirs dirs{TempGameDirs::Assets::Empty};
    std::optional<LocalServerFixture> game;
};

TEST_F(LocalServerTest, ASaveComesBackWholeAfterARestart) {
    // The name holds characters that mean something in a form or a URL, and one outside ASCII. Any
    // step that decodes once too often or too seldom would alter it, for example %41 into A.
    const std::string save = R"({"name":"a&service=b&c=%41'+é","filler":")" + std::string(200000, 'x') + "\"}";
    EXPECT_EQ(run(DataSaveFlowManager::loadUserData), kSuccess);
    // Having no save is no error: the load succeeds and yields an empty text.
    EXPECT_EQ(account().getAccountUserSaveData(), "");
    EXPECT_EQ(run(DataSaveFlowManager::saveUserData, save), kSuccess);
    const std::int64_t userID = account().getUserID();

    restartGameAndServer();
    EXPECT_EQ(account().getUserID(), userID);
    EXPECT_NE(run(DataSaveFlowManager::loadUserDataModify), kSuccess);
    EXPECT_EQ(run(DataSaveFlowManager::loadUserData), kSuccess);
    // Compared inside EXPECT_TRUE, so that a failure does not print 200,000 characters twice.
    EXPECT_TRUE(account().getAccountUserSaveData() == save);

    EXPECT_EQ(run(DataSaveFlowManager::deleteUserData), kSuccess);
    EXPECT_EQ(run(DataSaveFlowManager::loadUserData), kSuccess);
    EXPECT_EQ(account().getAccountUserSaveData(), "");
}

TEST_F(LocalServerTest, TheWelcomePostIsHandedOutOnce) {
    EXPECT_EQ(run(PostFlowManager::checkTimePost), kSuccess);
    ASSERT_EQ(posts().size(), 1u);
    // A copy, since receiving the post changes the list it comes from.
    const Soap::account_user_post welcome = posts().begin()->second;
    EXPECT_EQ(welcome.UserAccountID, account().getUserID());
    EXPECT_EQ(welcome.AssetKeycode, "gamemoney04");
    EXPECT_GT(welcome.AssetValue, 0);

    EXPECT_EQ(receive(welcome.ID), kSuccess);
    EXPECT_NE(receive(welcome.ID), kSuccess);
    // Drops the game's own memory of the post, so the empty list below is the server's answer.
    restartGameAndServer();
    EXPECT_EQ(run(PostFlowManager::getUserPostList), kSuccess);
    EXPECT_TRUE(posts().empty());
}

TEST_F(LocalServerTest, ACouponPaysOnceByPost) {
    EXPECT_EQ(run(PostFlowManager::registerCoupon, "NOSUCHCODE"), kCouponUnknown);
    EXPECT_EQ(run(PostFlowManager::registerCoupon, "POSTHOUND"), kSuccess);
    EXPECT_EQ(run(PostFlowManager::registerCoupon, "POSTHOUND"), kCouponAlreadyUsed);
    // The welcome post and one reward: neither the unknown code nor the repeated one added a post.
    ASSERT_EQ(posts().size(), 2u);

    const std::int64_t reward = posts().rbegin()->first;
    EXPECT_EQ(receive(posts().begin()->first), kSuccess);
    EXPECT_THAT(posts(), testing::ElementsAre(testing::Key(reward)));
}

TEST_F(LocalServerTest, TakesLogsAndSharesTheDevicesClock) {
    // The clock is held in microseconds, hence the factor of a million. The server runs in this
    // process, so its answer must show the held moment exactly.
    vell_util::holdClockAt(vell_util::DateTime("2040-1-2T3:4:5").getTotalSeconds() * 1'000'000);
    EXPECT_EQ(run(ClientLogFlowManager::sendClientLog, R"([{"a":"b&c=d"}])"), kSuccess);
    EXPECT_EQ(run(ClientLogFlowManager::sendMoneyLog, "Post", false, "gamemoney04", 5), kSuccess);
    EXPECT_EQ(run(AccountFlowManager::ShowCouponMenu), kSuccess);
    EXPECT_EQ(run(CashFlowManager::getTime), kSuccess);
    EXPECT_EQ(NetworkManager::getInstance()->getServerTime().toString(), "2040-1-2T3:4:5");
    // The held clock would otherwise carry over into later tests.
    vell_util::releaseClock();
}

TEST_F(LocalServerTest, ABodyThatIsNoRequestGetsAnErrorAnswer) {
    using namespace vell_network;
    for (const char* body : {"", "args=", "args=%", "args=%zz", "args=AAAA", "args=AAAAAAAAAAAAAAAA", "other=1"}) {
        NetworkCallbackParameter reply;
        // Goes past the flows, which would only ever send well-formed requests.
        HttpClientAdvance::getInstance()->send(
            {.type = HttpRequestAdvance::Type::Post,
             .url = game->server.url() + "RunService.asmx/Run",
             .data = toBytes(body),
             .callback = [&reply](auto&, const auto& response) { parseJsonResponse(response, reply); }});
        // The callback writes into the local reply, so it has to finish before the loop's turn
        // ends.
        game->link.settle();
        EXPECT_EQ(reply.result, server::kMalformedRequest) << body;
    }
}

TEST_F(LocalServerTest, DoesNotStartOnATakenPortOrADamagedDatabase) {
    const std::string url = game->server.url();
    // The port follows the last colon, and stoi stops at the slash behind it: ":8080/" gives 8080.
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    // A fresh database file leaves the taken port as the only reason to refuse.
    EXPECT_THROW(server::LocalServer({.databasePath = dirs.writable() / "other.db", .port = port}), std::runtime_error);

    const std::string damage(200, 'x');
    dirs.putWritable("damaged.db", damage);
    EXPECT_THROW(server::LocalServer({.databasePath = dirs.writable() / "damaged.db"}), std::runtime_error);
    // The refused file must be left as it was, not replaced by an empty database.
    EXPECT_EQ(dirs.readWritable("damaged.db"), damage);
}

// SQLite would wait for ever on a named pipe as its journal.
TEST_F(LocalServerTest, DoesNotStartOnADatabaseFileThatIsNotARegularOne) {
    namespace fs = std::filesystem;
    const fs::path database = dirs.writable() / "kept.db";
    // Creates a sound database and closes it at once, so that only the file swapped in below can
    // stop the next start.
    server::LocalServer({.databasePath = database});
    // The empty suffix stands for the database itself and comes last, because its turn deletes the
    // file that the others need.
    for (const char* suffix : {"-journal", "-wal", "-shm", ""}) {
        const fs::path file = database.string() + suffix;
        for (const bool isPipe : {true, false}) {
            SCOPED_TRACE(file.filename().string() + (isPipe ? " as a pipe" : " as a device"));
            // Neither a pipe nor a link can be created under a name that is in use, as by the pipe
            // of the turn before.
            fs::remove(file);
            isPipe ? static_cast<void>(mkfifo(file.c_str(), 0600)) : fs::create_symlink("/dev/zero", file);
            EXPECT_THAT([&] { server::LocalServer({.databasePath = database}); },
                        testing::ThrowsMessage<std::runtime_error>(
                            testing::HasSubstr(file.filename().string() + " is not a regular file")));
            // Looks at the link itself and not at its target, to show that the refused start left
            // the file in place.
            EXPECT_EQ(fs::symlink_status(file).type(), isPipe ? fs::file_type::fifo : fs::file_type::symlink);
        }
        // Left behind, this file would also stop the next suffix's start, and the message could
        // name the wrong one.
        fs::remove(file);
    }
}

}  // namespace

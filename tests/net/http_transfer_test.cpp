/*
 * Runs the HTTP client against a server that can send without end, and checks which transfers the
 * reply bound cuts off and which it leaves alone. A test lowers the bound in the settings, fetches
 * the client singleton and sends requests, then reads what the callbacks recorded. The bound has
 * to be set before the client is first fetched, so the fixture destroys the singletons after each
 * test and the next one starts with a new client.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "account/flows.h"
#include "core/settings.h"
#include "core/singleton.h"
#include "net/http_client.h"
#include "support/runaway_server.h"
#include "support/scripted_server.h"
#include "support/server_link.h"
#include "support/temp_game_dirs.h"

using namespace std::chrono_literals;
using namespace ResultCode;
using vell_network::HttpClientAdvance;
using vell_network::HttpResponseAdvance;
using Type = vell_network::HttpRequestAdvance::Type;

namespace {

constexpr std::size_t kBoundBytes = 64 * 1024;

/// Bounds replies for as long as it lives. The client reads the bound when it is made.
class ReplyBound {
public:
    explicit ReplyBound(std::size_t bytes) {
        Settings bounded = before_;
        bounded.maxReplyBytes = bytes;
        setSettings(bounded);
    }
    ReplyBound(const ReplyBound&) = delete;
    ReplyBound& operator=(const ReplyBound&) = delete;
    ~ReplyBound() { setSettings(before_); }

private:
    // Initialised before the constructor body runs, so it holds the settings as they were. The
    // body changes a copy, which keeps the other settings in force.
    Settings before_ = settings();
};

class HttpTransferTest : public testing::Test {
protected:
    void TearDown() override { destroyAllSingletons(); }

    /// What the game makes of asking that server for its time. Fails the test unless the callback runs once.
    static FlowResult askTime(const std::string& url, std::size_t boundBytes, int readTimeoutSeconds = 60) {
        // Declared before the link and the client call, so the bound is set first and put back
        // last, after the link is gone.
        const ReplyBound bound(boundBytes);
        ServerLink link(url);
        HttpClientAdvance::getInstance()->setTimeouts(30, readTimeoutSeconds);
        return link.run(CashFlowManager::getTime);
    }

    TempGameDirs dirs{TempGameDirs::Assets::Empty};
};

TEST_F(HttpTransferTest, AReplyThatNeverEndsBreaksOffLikeACutOne) {
    struct Case {
        const char* name;
        RunawayServer::Answer answer;
        int readTimeoutSeconds;
    };
    // The first two cases can end in time only by the bound, as their read timeout is 60 seconds.
    // The third would need 65536 × 50 ms, nearly an hour, to reach the bound, so the one-second
    // timeout has to end it. Bytes keep coming every 50 ms, so that timeout must count the whole
    // reply and not the gap between bytes.
    const Case cases[] = {
        {"endless, with no length", {}, 60},
        {"endless, with a length of a terabyte", {.contentLength = 1'000'000'000'000}, 60},
        {"a byte at a time, for ever", {.chunkBytes = 1, .pause = 50ms}, 1},
    };
    for (const auto& [name, answer, readTimeoutSeconds] : cases) {
        const RunawayServer server(answer);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(askTime(server.url(), kBoundBytes, readTimeoutSeconds), FlowResult{kUnreadableReply}) << name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << name;
    }
}

// The text inside a sealed reply is longer than the reply, and has its own test with the wire format.
TEST_F(HttpTransferTest, ABodyAsLongAsTheBoundIsWhole) {
    const ReplyBound bound(kBoundBytes);
    // The bound itself is still allowed: 65536 bytes pass and 65537 fail.
    for (const auto& [bodyBytes, isWhole] : {std::pair{kBoundBytes, true}, std::pair{kBoundBytes + 1, false}}) {
        const RunawayServer server({.bodyBytes = bodyBytes});
        std::optional<HttpResponseAdvance> outcome;
        HttpClientAdvance& client = *HttpClientAdvance::getInstance();
        client.send(
            {.type = Type::Get,
             .url = server.url(),
             .callback = [&outcome](HttpClientAdvance&, const HttpResponseAdvance& response) { outcome = response; }});
        // The callback fills the outcome, so it may be dereferenced only once the drain has
        // succeeded.
        ASSERT_TRUE(client.drain(30s));
        EXPECT_EQ(outcome->succeeded, isWhole) << bodyBytes;
        if (isWhole) {
            EXPECT_EQ(outcome->data.size(), bodyBytes);
        }
    }
}

TEST_F(HttpTransferTest, ADownloadAndTheCheckOfItsLengthKnowNoBound) {
    constexpr std::size_t kPackBytes = 3 * kBoundBytes;
    const RunawayServer server({.bodyBytes = kPackBytes, .contentLength = kPackBytes});
    const ReplyBound bound(kBoundBytes);
    const std::filesystem::path pack = dirs.writable() / "pack.bin";
    std::vector<std::string> outcomes;
    const auto note = [&outcomes](HttpClientAdvance&, const HttpResponseAdvance& response) {
        outcomes.push_back(std::to_string(response.succeeded) + " " + std::to_string(response.statusCode));
    };
    HttpClientAdvance& client = *HttpClientAdvance::getInstance();
    client.send({.type = Type::Header, .url = server.url(), .callback = note});
    client.send({.type = Type::Download, .url = server.url(), .callback = note, .filePath = pack.string()});
    // The same body fetched by a plain Get fails, which shows that the bound was in force for the
    // two requests before it.
    client.send({.type = Type::Get, .url = server.url(), .callback = note});

    ASSERT_TRUE(client.drain(30s));
    EXPECT_THAT(outcomes, testing::ElementsAre("1 200", "1 200", "0 -1"));
    EXPECT_EQ(std::filesystem::file_size(pack), kPackBytes);
}

}  // namespace

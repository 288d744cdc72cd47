#include <gmock/gmock.h>

#include <fstream>
#include <future>
#include <latch>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "account/flows.h"
#include "core/singleton.h"
#include "support/local_server_fixture.h"
#include "support/loopback_client.h"
#include "support/temp_game_dirs.h"

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kTestDeadline = 2s;
constexpr auto kDeadlineTolerance = 400ms;
constexpr auto kTricklePeriod = 800ms;
constexpr int kSlowClients = 16;
constexpr int kMostTrickledBytes = 8;  ///< A slow client gives up well after the deadline, so the test always ends.
constexpr auto kHonestPatience = 1s;

/// Sends the head at once, then one byte of the rest at each period until the server hangs up.
/// Answers how long the connection lasted; nothing when the server kept it open to the end.
std::optional<Clock::duration> trickle(int port, const std::string& head, const std::string& rest,
                                       std::latch& connected) {
    const auto start = Clock::now();
    LoopbackClient client(port);
    client.send(head);
    connected.count_down();
    for (int sent = 0; sent < kMostTrickledBytes; ++sent) {
        if (!client.send(rest.substr(sent, 1)) || client.waitForClose(kTricklePeriod)) return Clock::now() - start;
    }
    return std::nullopt;
}

struct SlowPart {
    const char* name;
    std::string head;
    std::string trickled;

    friend void PrintTo(const SlowPart& part, std::ostream* out) { *out << part.name; }
};

const SlowPart kSlowParts[] = {
    {"Headers", "POST /RunService.asmx/Run HTTP/1.1\r\nHost: 127.0.0.1\r\n", "X-Slow: 1\r\n"},
    {"Body", postHead(1000), std::string(1000, 'a')},
};

/// The real server and the game, with a deadline short enough for a test.
class SlowClientTest : public testing::TestWithParam<SlowPart> {
protected:
    void TearDown() override { destroyAllSingletons(); }

    TempGameDirs dirs{TempGameDirs::Assets::Empty};
    LocalServerFixture game{kTestDeadline};
};

TEST_P(SlowClientTest, DelaysNoHonestRequestAndIsCutOffAtTheDeadline) {
    game.logIn();
    std::latch connected(kSlowClients);
    std::vector<std::future<std::optional<Clock::duration>>> slowClients;
    for (int client = 0; client < kSlowClients; ++client) {
        slowClients.push_back(std::async(std::launch::async, trickle, portOf(game.server.url()), GetParam().head,
                                         GetParam().trickled, std::ref(connected)));
    }
    connected.wait();

    const auto start = Clock::now();
    EXPECT_EQ(game.link.run(DataSaveFlowManager::loadUserData).code, ResultCode::kSuccess);
    EXPECT_LT(Clock::now() - start, kHonestPatience);

    for (auto& slowClient : slowClients) {
        const auto lasted = slowClient.get();
        ASSERT_TRUE(lasted) << "a slow connection was never closed";
        EXPECT_NEAR(std::chrono::duration<double>(*lasted).count(),
                    std::chrono::duration<double>(kTestDeadline).count(),
                    std::chrono::duration<double>(kDeadlineTolerance).count());
    }
}

INSTANTIATE_TEST_SUITE_P(Trickling, SlowClientTest, testing::ValuesIn(kSlowParts),
                         [](const auto& part) { return std::string(part.param.name); });

/// The local server alone, spoken to byte by byte.
class LocalServerWireTest : public testing::Test {
protected:
    TempGameDirs dirs{TempGameDirs::Assets::Empty};
    server::LocalServer server{{.databasePath = dirs.writable() / server::kDatabaseFileName}};
    int port = portOf(server.url());
};

TEST_F(LocalServerWireTest, AFormOverTheLimitIsAnsweredTooLarge) {
    constexpr std::size_t kFormBytes = 9'000'000;
    LoopbackClient client(port);
    EXPECT_TRUE(client.send(postHead(kFormBytes) + "args=" + std::string(kFormBytes - 5, 'A')));
    EXPECT_THAT(client.receiveAll(2s), testing::StartsWith("HTTP/1.1 413"));
    EXPECT_EQ(client.error(), 0);
}

/// Exactly that many bytes of a request's head, with no end to it.
std::string endlessHead(std::size_t bytes) {
    std::string head = "POST /RunService.asmx/Run HTTP/1.1\r\n";
    const std::string line = "X-Filler: " + std::string(1000, 'a') + "\r\n";
    while (head.size() + line.size() <= bytes) head += line;
    return head + "X-Last: " + std::string(bytes - head.size() - 10, 'a') + "\r\n";
}

struct Overlong {
    const char* name;
    std::string request;  ///< Exactly as long as the server reads, so that it has nothing left unread to reset.
    const char* answer;

    friend void PrintTo(const Overlong& overlong, std::ostream* out) { *out << overlong.name; }
};

// The library would keep every header line that comes, and all of a line without an end, until the deadline.
const Overlong kOverlongs[] = {
    {"Head", endlessHead(64 * 1024), "HTTP/1.1 400"},
    {"Body", postHead(1'000'000'000'000) + std::string(16 * 1024 * 1024, 'A'), "HTTP/1.1 413"},
};

class OverlongRequestTest : public LocalServerWireTest, public testing::WithParamInterface<Overlong> {};

TEST_P(OverlongRequestTest, IsCutOffAtItsBoundAndAnswered) {
    LoopbackClient client(port);
    EXPECT_TRUE(client.send(GetParam().request));
    EXPECT_THAT(client.receiveAll(2s), testing::StartsWith(GetParam().answer));
}

INSTANTIATE_TEST_SUITE_P(Bounds, OverlongRequestTest, testing::ValuesIn(kOverlongs),
                         [](const auto& overlong) { return std::string(overlong.param.name); });

// A backlog too short for the burst drops connections, which the kernel retries only after a second.
TEST_F(LocalServerWireTest, ABurstOfConnectionsIsHeldAndAnswered) {
    constexpr int kClients = 100;
    constexpr auto kRetriedConnection = 500ms;
    std::latch ready(kClients);
    const auto connectAndAsk = [&] {
        ready.arrive_and_wait();
        const auto start = Clock::now();
        LoopbackClient client(port);
        const auto connecting = Clock::now() - start;
        client.send(postHead(5) + "args=");
        const bool isAnswered = client.receiveAll(5s).starts_with("HTTP/1.1 200") && client.error() == 0;
        return isAnswered && connecting < kRetriedConnection;
    };
    std::vector<std::future<bool>> clients;
    for (int client = 0; client < kClients; ++client) clients.push_back(std::async(std::launch::async, connectAndAsk));
    EXPECT_EQ(std::ranges::count_if(clients, [](auto& client) { return client.get(); }), kClients);
}

/// Kibibytes of address space that the process holds.
long addressSpaceKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmSize:")) return std::stol(line.substr(line.find_first_of("0123456789")));
    }
    return 0;
}

// The game runs its server inside its own process, which must play in a few gigabytes of address space.
TEST_F(LocalServerWireTest, ABurstOnEveryThreadCostsLittleAddressSpace) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer brings its own allocator";
#endif
    constexpr int kClients = 64;
    constexpr long kMostGrowthKiB = 1024 * 1024;
    server::shareFewMallocArenas();  // as the programs do at their start
    const long before = addressSpaceKiB();
    std::vector<std::future<void>> clients;
    for (int client = 0; client < kClients; ++client) {
        clients.push_back(std::async(std::launch::async, [this] {
            LoopbackClient client(port);
            client.send(postHead(5) + "args=");
            client.receiveAll(5s);
        }));
    }
    for (auto& client : clients) client.get();
    EXPECT_LT(addressSpaceKiB() - before, kMostGrowthKiB);
}

TEST(HttpEndpointStopTest, CutsOffSlowClientsAtOnceEvenWithEveryThreadTaken) {
    constexpr int kSlowClients = 40;  // more than the threads, so some wait for one
    constexpr auto kMostStop = 1s;
    TempGameDirs dirs{TempGameDirs::Assets::Empty};
    auto server = std::make_unique<server::LocalServer>(
        server::ServerOptions{.databasePath = dirs.writable() / server::kDatabaseFileName});
    std::vector<std::unique_ptr<LoopbackClient>> clients;
    for (int client = 0; client < kSlowClients; ++client) {
        clients.push_back(std::make_unique<LoopbackClient>(portOf(server->url())));
        clients.back()->send("POST /RunService.asmx/Run HTTP/1.1\r\n");
    }
    std::this_thread::sleep_for(100ms);  // for the threads to take theirs up

    const auto start = Clock::now();
    server.reset();
    EXPECT_LT(Clock::now() - start, kMostStop);
}

}  // namespace

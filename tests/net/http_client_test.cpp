/*
 * Checks the HTTP client: transfers run in the background, while callbacks wait for the main
 * thread. A test sends requests to a scripted server and then delivers the replies, either by
 * running the main thread's queue or through the client's own draining calls. The client is a
 * singleton that is destroyed after each test, so a closed gate or an offline switch does not
 * carry over. The rest covers refusals, overtaking, shutdown, and delivery paced by frames.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <thread>

#include "drive/reply_pacer.h"
#include "engine/event_scope.h"
#include "engine/main_thread.h"
#include "net/http_client.h"
#include "support/scripted_server.h"

using namespace std::chrono_literals;
using namespace vell_network;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Type = HttpRequestAdvance::Type;

namespace {

class HttpClientTest : public testing::Test {
protected:
    // This runs before the fixture's members are destroyed. The callbacks write to one of them, so
    // the client has to be gone by then.
    void TearDown() override { HttpClientAdvance::destroyInstance(); }

    static HttpClientAdvance& client() { return *HttpClientAdvance::getInstance(); }

    /// Its callback notes the status and the body in `delivered`.
    HttpRequestAdvance request(Type type, const std::string& path = "", const std::string& body = "") {
        const auto note = [this](HttpClientAdvance&, const HttpResponseAdvance& response) {
            const std::string outcome = response.succeeded ? "ok " : "failed ";
            delivered.push_back(outcome + std::to_string(response.statusCode) + std::string(asText(response.data)));
        };
        return {.type = type, .url = server.url() + path, .data = toBytes(body), .callback = note};
    }

    void runMainThreadUntilDelivered(std::size_t count) {
        // The wait has no time limit, so the count must not exceed the number of callbacks that
        // are still to come.
        while (delivered.size() < count) {
            std::this_thread::sleep_for(1ms);
            engine::runMainThreadQueue();
        }
    }

    ScriptedServer server;
    std::vector<std::string> delivered;
};

TEST_F(HttpClientTest, DeliversOnTheMainThreadInTheOrderOfSending) {
    // The first reply is the slowest, so delivery in order of completion would put it last.
    server.queue({.body = " slow", .delay = 30ms});
    server.queue({.status = 500, .body = " broken"});
    client().send(request(Type::Get));
    // A request of this type does not go to the server. It counts as succeeded with status -1, and
    // the second queued reply is left for the Post.
    client().send(request(Type::Unset));
    client().send(request(Type::Post));

    client().waitForTransfers();
    // The transfers are done, but their callbacks still wait for the main thread's queue.
    EXPECT_THAT(delivered, IsEmpty());
    runMainThreadUntilDelivered(3);
    EXPECT_THAT(delivered, ElementsAre("ok 200 slow", "ok -1", "failed 500 broken"));
}

TEST_F(HttpClientTest, FollowsRedirectsUnlessItSendsABody) {
    server.serve("/old", {.status = 307, .location = "/new"});
    server.serve("/new", {.body = " here"});
    for (const Type type : {Type::Post, Type::Put, Type::Get, Type::Delete, Type::Header}) {
        client().send(request(type, "old", "a=1"));
    }
    runMainThreadUntilDelivered(5);

    // The Post and the Put carry a body, so they end with the 307 itself. The other three reach
    // the new address, and the last asks for headers alone, so no body follows its status.
    EXPECT_THAT(delivered, ElementsAre("failed 307", "failed 307", "ok 200 here", "ok 200 here", "ok 200"));
    // The Post was not followed, so the second request the server saw is the Put.
    EXPECT_EQ(server.requests()[1].method, "PUT");
    EXPECT_EQ(server.requests()[1].body, "a=1");
}

TEST_F(HttpClientTest, ATargetHearsOnlyARequestWithoutACallback) {
    struct Counter : HttpTarget {
        void count(HttpClientAdvance&, const HttpResponseAdvance&) { ++responses; }
        int responses = 0;
    };
    const auto counter = std::make_shared<Counter>();
    // The client stores a method of the base class, so the pointer has to be cast. Calling it is
    // valid because the target really is a Counter.
    const auto method = static_cast<HttpTarget::Method>(&Counter::count);
    client().send({.target = counter, .targetMethod = method});
    // With both given, the callback takes the response and the target hears nothing, which keeps
    // its count at 1.
    client().send({.target = counter, .targetMethod = method, .callback = [](auto&, auto&) {}});

    ASSERT_TRUE(client().drain(30s));
    EXPECT_EQ(counter->responses, 1);
}

TEST_F(HttpClientTest, ReachesNothingButTheWebAndOfflineNotEvenThat) {
    HttpRequestAdvance localFile = request(Type::Get);
    // A local file is no web address, so it fails with -1 even before the client goes offline.
    localFile.url = "file:///proc/version";
    client().send(localFile);
    client().setOffline(true);
    client().send(request(Type::Get));
    runMainThreadUntilDelivered(2);

    EXPECT_THAT(delivered, ElementsAre("failed -1", "failed -1"));
    EXPECT_THAT(server.requests(), IsEmpty());
}

// The end of a run closes the gate, and lets only its own upload through.
TEST_F(HttpClientTest, TheClosedGateRefusesAllButWhatIsSentWhileAPassLives) {
    server.queue({.body = " passed"});
    client().closeGate();
    client().send(request(Type::Get));
    {
        // The pass counts at the moment of sending. The request below goes through even if its
        // transfer outlasts this scope.
        const HttpClientAdvance::GatePass pass;
        EXPECT_TRUE(client().passesGate());
        client().send(request(Type::Get));
    }
    EXPECT_FALSE(client().passesGate());
    client().send(request(Type::Get));
    client().sendImmediate(request(Type::Get));
    runMainThreadUntilDelivered(4);

    // Immediate transfers do not wait for the queue, so the order among the four is not fixed.
    EXPECT_THAT(delivered, UnorderedElementsAre("failed -1", "ok 200 passed", "failed -1", "failed -1"));
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(HttpClientTest, AnImmediateTransferOvertakesTheQueue) {
    server.serve("/slow", {.body = " slow", .delay = 500ms});
    client().send(request(Type::Get, "slow"));
    // The slow request was sent first and holds the queue for half a second; this one does not
    // wait behind it.
    client().sendImmediate(request(Type::Unset));
    runMainThreadUntilDelivered(2);
    EXPECT_THAT(delivered, ElementsAre("ok -1", "ok 200 slow"));
}

TEST_F(HttpClientTest, NothingRunsOnceItIsDestroyed) {
    // Together the four requests cover two replies that may be ready but undelivered, a transfer
    // in progress, and one that still waits in the queue.
    server.serve("/slow", {.delay = 1500ms});
    client().send(request(Type::Unset));
    client().sendImmediate(request(Type::Unset));
    client().send(request(Type::Get, "slow"));
    client().send(request(Type::Get, "never"));
    while (server.requests().empty()) std::this_thread::sleep_for(1ms);

    // The loop above has waited until the slow request reached the server, so the client is
    // destroyed in the middle of a transfer.
    const auto destroyed = std::chrono::steady_clock::now();
    HttpClientAdvance::destroyInstance();
    EXPECT_LT(std::chrono::steady_clock::now() - destroyed, 1s) << "the transfer in hand is aborted, not awaited";
    // Deliveries that were already queued for the main thread must find nothing left to call.
    engine::runMainThreadQueue();
    EXPECT_THAT(delivered, IsEmpty());
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_FALSE(HttpClientAdvance::hasInstance());
}

TEST_F(HttpClientTest, DrainingFinishesFollowUpsButNotBeyondItsLimit) {
    // The first callback writes nothing down but sends a second request. Draining has to go on
    // until that one is delivered as well, which is the single entry counted.
    client().send({.callback = [this](HttpClientAdvance& sender, auto&) { sender.send(request(Type::Get)); }});
    EXPECT_TRUE(client().drain(30s));
    EXPECT_EQ(delivered.size(), 1u);

    server.queue({.delay = 500ms});
    client().send(request(Type::Get));
    // The reply takes 500 ms and the limit is 10, so draining gives up and reports false without
    // delivering it.
    EXPECT_FALSE(client().drain(10ms));
    EXPECT_EQ(delivered.size(), 1u);
}

// The end of a run delivers its last replies as a frame would, so that what they pay is saved as one pass.
TEST_F(HttpClientTest, TheEndsDeliveriesEachOpenAPieceOfWorkOfItsOwn) {
    const std::pair<const char*, std::function<void()>> deliveries[] = {
        {"drain", [] { EXPECT_TRUE(client().drain(30s)); }},
        {"what has arrived",
         [] {
             // Delivering takes just what is there, so both replies have to have arrived first.
             client().waitForTransfers();
             client().deliverArrived();
         }},
    };
    for (const auto& [name, deliverBoth] : deliveries) {
        SCOPED_TRACE(name);
        int opened = 0;
        int open = 0;
        engine::setEventOpener([&](engine::Event) {
            ++opened;
            ++open;
            // A shared pointer runs its deleter even when it holds null, so the count falls as
            // soon as the client lets go of the piece of work.
            return std::shared_ptr<void>(nullptr, [&](void*) { --open; });
        });
        std::vector<int> openAtDelivery;
        for (int reply = 0; reply < 2; ++reply) {
            client().send({.callback = [&](auto&, auto&) { openAtDelivery.push_back(open); }});
        }
        deliverBoth();
        // The opener refers to this round's local counters and has to be removed before they go
        // out of scope.
        engine::setEventOpener({});

        // One is open at each delivery and two were opened in total, so the replies neither share
        // a piece of work nor nest.
        EXPECT_THAT(openAtDelivery, ElementsAre(1, 1));
        EXPECT_EQ(opened, 2);
        EXPECT_EQ(open, 0);
    }
}

// The very end: a reply that came as the drain ran out is delivered, one on its way is not awaited, and the follow-ups
// that the closed gate refuses, each failing soon, do not keep it going.
TEST_F(HttpClientTest, DeliveringWhatHasArrivedNeitherWaitsNorTakesWhatItsCallbacksSend) {
    server.queue({.body = " came late", .delay = 300ms});
    server.queue({.body = " on its way", .delay = 1500ms});
    client().send(request(Type::Get));
    EXPECT_FALSE(client().drain(10ms));
    // Now the first reply has arrived but is undelivered, which is the state that a drain leaves
    // when it runs out of time.
    client().waitForTransfers();
    client().send(request(Type::Get));
    client().deliverArrived();
    EXPECT_THAT(delivered, ElementsAre("ok 200 came late"));
    HttpClientAdvance::destroyInstance();  // which aborts the transfer in hand
    delivered.clear();

    client().closeGate();
    // The function has a name and is captured by reference so that it can send itself again.
    std::function<void(HttpClientAdvance&, const HttpResponseAdvance&)> askAgain = [&](HttpClientAdvance& sender,
                                                                                       auto&) {
        delivered.push_back("asked again");
        // Stops the chain should the delivery keep taking follow-ups, so that a failure ends with
        // a wrong count and not in an endless loop.
        if (delivered.size() > 5) return;
        sender.send({.callback = askAgain});
        sender.waitForTransfers();  // so that its refusal is there before the delivery could look again
    };
    client().send({.callback = askAgain});
    client().send({.callback = askAgain});
    client().waitForTransfers();
    client().deliverArrived();
    // Two requests were there when the delivery began, and their two follow-ups stay undelivered.
    EXPECT_THAT(delivered, ElementsAre("asked again", "asked again"));
}

TEST_F(HttpClientTest, APacerDeliversAFixedNumberOfFramesAfterEachRequest) {
    drive::ReplyPacer pacer(3);
    int frame = 0;
    std::vector<int> arrivals;
    const auto arrive = [&](auto&, auto&) { arrivals.push_back(frame); };
    const auto arriveAndAskAgain = [&](HttpClientAdvance& sender, auto&) {
        arrivals.push_back(frame);
        // Sent during delivery in frame 3, so its own three frames count from there.
        sender.send({.callback = arrive});
    };

    server.queue({.delay = 50ms});
    client().send({.type = Type::Get, .url = server.url(), .callback = arriveAndAskAgain});
    for (frame = 1; frame <= 10; ++frame) {
        // The pacer comes before the queue in each frame, so what it releases can be delivered in
        // that same frame.
        pacer.beginFrame();
        if (frame == 2) client().send({.callback = arrive});
        engine::runMainThreadQueue();
    }
    // The requests were sent in frames 0, 2 and 3, and three frames later gives 3, 5 and 6. The 50
    // ms that the first transfer takes in real time must not shift its frame.
    EXPECT_THAT(arrivals, ElementsAre(3, 5, 6));
}

}  // namespace

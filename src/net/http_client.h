#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "core/singleton.h"
#include "net/http_message.h"
#include "net/http_transfer.h"

namespace vell_network {

/// Carries every HTTP exchange. One worker makes the transfers in turn; each request's callback then runs exactly once
/// on the main thread, in the order of sending and never inside `send`. Every method is for the main thread.
class HttpClientAdvance : public Singleton<HttpClientAdvance> {
public:
    HttpClientAdvance();
    /// Aborts the transfers in hand and joins their threads. No callback runs afterwards.
    ~HttpClientAdvance() override;

    void send(HttpRequestAdvance request);

    /// Makes the transfer on a thread of its own, outside the order of `send`.
    void sendImmediate(HttpRequestAdvance request);

    /// Keeps cookies in that file; a null path means "cookieFile.txt" in the writable directory.
    void enableCookies(const char* path);
    /// Verifies peers against that CA bundle in place of the system's.
    void setSSLVerification(std::string caFilePath);
    /// Told the size of each write of a download, on the worker thread.
    void setWriteFileCallback(std::function<void(std::size_t bytes)> callback);
    void setTimeouts(int connectSeconds, int readSeconds);
    /// While offline, every transfer fails like a refused connection, without opening a socket.
    void setOffline(bool offline);

    /// For the end of a run, which asks for nothing new and so waits on nothing that it has no use for: from now on,
    /// each request sent fails as it would offline, without a socket, as soon as its turn comes after the transfers
    /// already in hand; unless a `GatePass` lives while it is sent.
    void closeGate();
    /// Whether a request sent now passes the gate. Offline, one that passes still fails without a socket.
    bool passesGate() const { return !isGateClosed_ || passes_ > 0; }

    /// While one lives, the requests sent pass the closed gate: for the few that the end of a run makes itself.
    class GatePass {
    public:
        GatePass() : client_(*getInstance()) { ++client_.passes_; }
        ~GatePass() { --client_.passes_; }
        GatePass(const GatePass&) = delete;
        GatePass& operator=(const GatePass&) = delete;

    private:
        HttpClientAdvance& client_;
    };

    /// Hands the oldest finished response, if there is one, to its callback.
    void dispatchResponseCallbacks();

    /// For the way out: delivers responses as they arrive, follow-up requests included, for at most `limit`, each in a
    /// piece of work of its own (`engine::EventScope`), as a frame would. Answers whether nothing is left in flight.
    bool drain(std::chrono::milliseconds limit);
    /// For the very end, once the waits are over: delivers without waiting the responses that have already arrived,
    /// each in a piece of work of its own as `drain` does, but not those of the requests that their callbacks send: a
    /// closed gate has each of those fail soon, without a socket, and they would keep it going.
    void deliverArrived();

    /// With false, responses to later `send` calls wait until someone calls `dispatchResponseCallbacks`.
    void setAutomaticDelivery(bool automatic);
    /// The requests given to `send` whose callbacks have yet to run.
    std::size_t getUndeliveredCount() const { return undeliveredCount_; }
    /// Blocks until each of those has its response.
    void waitForTransfers();

private:
    using Action = std::function<void()>;

    struct Job {
        HttpRequestAdvance request;
        TransferOptions options;
        Action announce;  ///< Tells the main thread that the response is there.
    };

    void lazyInitThreadSemphore();
    void networkThread(std::stop_token stop);
    void networkThreadAlone(Job job, std::shared_ptr<HttpResponseAdvance> response);
    std::optional<Job> waitForJob(std::stop_token stop);
    std::optional<HttpResponseAdvance> takeResponse();
    void deliver(const HttpResponseAdvance& response);
    /// The oldest finished response, delivered as a frame would deliver it.
    void dispatchAsAPieceOfWork();
    Action makeAnnouncement(Action onMainThread);
    /// Those of a request sent now.
    TransferOptions currentOptions() const;

    TransferOptions options_;
    bool isGateClosed_ = false;
    int passes_ = 0;
    bool automaticDelivery_ = true;
    std::size_t undeliveredCount_ = 0;
    std::shared_ptr<bool> lifetime_ = std::make_shared<bool>();  ///< Watched by deliveries that are still queued.

    std::mutex pendingLock;
    std::condition_variable_any wakeSignal;
    std::deque<Job> pendingRequests;

    std::mutex finishedLock;
    std::condition_variable finishedSignal_;
    std::deque<HttpResponseAdvance> finishedResponses;

    std::stop_source quit_;
    std::thread worker_;
    std::vector<std::future<void>> immediateTransfers_;
};

}  // namespace vell_network

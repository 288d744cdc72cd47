/*
 * Moves HTTP transfers off the main thread and brings their responses back to it. `send` queues a
 * job under `pendingLock`; the worker performs it, stores the response under `finishedLock` and
 * then announces it, which has the main thread deliver the oldest one. `drain` and
 * `deliverArrived` take from the same finished queue without waiting for announcements. Immediate
 * transfers bypass both queues. The options, the gate and the undelivered count belong to the main
 * thread and so have no lock.
 */
#include "net/http_client.h"

#include <cstdlib>
#include <utility>

#include "engine/event_scope.h"
#include "engine/files.h"
#include "engine/main_thread.h"

namespace vell_network {

HttpClientAdvance::HttpClientAdvance() {
    // The set-up of libcurl and the exit handler belong to the process, so a further instance must
    // not repeat them.
    static std::once_flag processReadied;
    std::call_once(processReadied, [] {
        initializeTransfers();
        // Singletons outlive main, but no thread may run on while exit tears down libcurl and the engine's queue.
        std::atexit(destroyInstance);
    });
}

HttpClientAdvance::~HttpClientAdvance() {
    // Comes first, since it both wakes an idle worker and aborts running transfers; joining before
    // it could block for good. Jobs still queued are dropped.
    quit_.request_stop();
    if (worker_.joinable()) worker_.join();
    immediateTransfers_.clear();  // waits for each
}

void HttpClientAdvance::send(HttpRequestAdvance request) {
    lazyInitThreadSemphore();
    Job job{std::move(request), currentOptions()};
    if (automaticDelivery_) job.announce = makeAnnouncement([this] { dispatchResponseCallbacks(); });
    ++undeliveredCount_;
    {
        const std::scoped_lock lock(pendingLock);
        pendingRequests.push_back(std::move(job));
    }
    wakeSignal.notify_one();
}

void HttpClientAdvance::sendImmediate(HttpRequestAdvance request) {
    // Polls without waiting and forgets the finished ones. Erasing an unfinished future would
    // block until its transfer ended.
    std::erase_if(immediateTransfers_, [](const std::future<void>& transfer) {
        return transfer.wait_for(std::chrono::seconds::zero()) == std::future_status::ready;
    });
    // Shared by the thread that fills it and the delivery that reads it, whichever lives longer.
    const auto response = std::make_shared<HttpResponseAdvance>();
    Job job{std::move(request), currentOptions(), makeAnnouncement([this, response] { deliver(*response); })};
    // The future has to be kept: one from `std::async` waits in its destructor, so discarding it
    // would turn this into a blocking call.
    immediateTransfers_.push_back(
        std::async(std::launch::async, &HttpClientAdvance::networkThreadAlone, this, std::move(job), response));
}

void HttpClientAdvance::enableCookies(const char* path) {
    options_.cookieFilePath = path ? path : engine::getWritablePath() + "cookieFile.txt";
}

void HttpClientAdvance::setSSLVerification(std::string caFilePath) {
    options_.caFilePath = std::move(caFilePath);
}

void HttpClientAdvance::setWriteFileCallback(std::function<void(std::size_t)> callback) {
    options_.writeFileCallback = std::move(callback);
}

void HttpClientAdvance::setTimeouts(int connectSeconds, int readSeconds) {
    options_.connectTimeout = connectSeconds;
    options_.readTimeout = readSeconds;
}

void HttpClientAdvance::setOffline(bool offline) {
    options_.offline = offline;
}

void HttpClientAdvance::closeGate() {
    isGateClosed_ = true;
}

void HttpClientAdvance::setAutomaticDelivery(bool automatic) {
    automaticDelivery_ = automatic;
}

void HttpClientAdvance::dispatchResponseCallbacks() {
    // Finding nothing is normal: if `drain` has already delivered two responses, their two
    // announcements still come and do nothing.
    if (const auto response = takeResponse()) {
        --undeliveredCount_;
        deliver(*response);
    }
}

bool HttpClientAdvance::drain(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The count includes what callbacks send: with two in flight, a first callback that sends a
    // third takes it from 2 to 1 and back to 2, and the loop goes on.
    while (undeliveredCount_ > 0 && std::chrono::steady_clock::now() < deadline) {
        std::unique_lock lock(finishedLock);
        if (!finishedSignal_.wait_until(lock, deadline, [this] { return !finishedResponses.empty(); })) break;
        // Dispatching locks `finishedLock` again, which would deadlock if it were still held.
        lock.unlock();
        dispatchAsAPieceOfWork();
    }
    return undeliveredCount_ == 0;
}

void HttpClientAdvance::deliverArrived() {
    std::size_t arrived = 0;
    {
        const std::scoped_lock lock(finishedLock);
        // Fixed before the first callback runs, so responses that arrive during the loop do not
        // lengthen it.
        arrived = finishedResponses.size();
    }
    for (; arrived > 0; --arrived) dispatchAsAPieceOfWork();
}

void HttpClientAdvance::dispatchAsAPieceOfWork() {
    const engine::EventScope delivery;
    dispatchResponseCallbacks();
}

void HttpClientAdvance::waitForTransfers() {
    std::unique_lock lock(finishedLock);
    // The main thread is blocked here, so the count cannot change meanwhile. With nothing in
    // flight, 0 equals 0 and it returns at once.
    finishedSignal_.wait(lock, [this] { return finishedResponses.size() == undeliveredCount_; });
}

void HttpClientAdvance::lazyInitThreadSemphore() {
    if (!worker_.joinable()) worker_ = std::thread(&HttpClientAdvance::networkThread, this, quit_.get_token());
}

void HttpClientAdvance::networkThread(std::stop_token stop) {
    while (std::optional<Job> job = waitForJob(stop)) {
        HttpResponseAdvance response = performTransfer(std::move(job->request), job->options, stop);
        {
            const std::scoped_lock lock(finishedLock);
            // Stored before the announcement, which may run at once and must find it. The transfer
            // itself runs without a lock, so `send` does not wait for it.
            finishedResponses.push_back(std::move(response));
        }
        finishedSignal_.notify_one();
        if (job->announce) job->announce();
    }
}

void HttpClientAdvance::networkThreadAlone(Job job, std::shared_ptr<HttpResponseAdvance> response) {
    *response = performTransfer(std::move(job.request), job.options, quit_.get_token());
    job.announce();
}

std::optional<HttpClientAdvance::Job> HttpClientAdvance::waitForJob(std::stop_token stop) {
    std::unique_lock lock(pendingLock);
    wakeSignal.wait(lock, stop, [this] { return !pendingRequests.empty(); });
    // Tested before the queue, so a stop wins over requests that are still waiting.
    if (stop.stop_requested()) return std::nullopt;

    Job job = std::move(pendingRequests.front());
    pendingRequests.pop_front();
    return job;
}

std::optional<HttpResponseAdvance> HttpClientAdvance::takeResponse() {
    const std::scoped_lock lock(finishedLock);
    if (finishedResponses.empty()) return std::nullopt;

    HttpResponseAdvance response = std::move(finishedResponses.front());
    finishedResponses.pop_front();
    return response;
}

// A callback takes precedence over a target; with neither, the response is dropped.
void HttpClientAdvance::deliver(const HttpResponseAdvance& response) {
    const HttpRequestAdvance& request = response.request;
    if (request.callback) {
        request.callback(*this, response);
    } else if (request.target && request.targetMethod) {
        std::invoke(request.targetMethod, request.target, *this, response);
    }
}

TransferOptions HttpClientAdvance::currentOptions() const {
    // A copy, so later setters do not affect jobs already sent, and the worker never reads
    // `options_` itself.
    TransferOptions options = options_;
    // Refused as offline, so that its flow ends as it would in a run without a server.
    if (!passesGate()) options.offline = true;
    return options;
}

HttpClientAdvance::Action HttpClientAdvance::makeAnnouncement(Action onMainThread) {
    // Tested on the main thread just before the action, not when announced, so a delivery still
    // queued when the client is destroyed does not touch it.
    const Action unlessDestroyed = [client = std::weak_ptr(lifetime_), action = std::move(onMainThread)] {
        if (!client.expired()) action();
    };
    return [unlessDestroyed] { engine::runOnMainThread(unlessDestroyed); };
}

}  // namespace vell_network

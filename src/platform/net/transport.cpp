/*
 * Carries out HTTP requests on one worker thread that drives a libcurl multi handle. `send` queues
 * a job and wakes the worker, which starts it, collects its result and runs its completion there;
 * continuations queued for delivery wait until `deliver` runs them on its caller's thread. The
 * mutex guards the queues, the counters and the stop flag, and it is released before completions
 * or continuations run, so these may call `send`.
 */
#include "platform/net/transport.h"

#include "platform/net/transfer.h"

namespace qh {
namespace {

/// Sockets, libcurl's own timers and new jobs all end the sleep sooner.
constexpr int kLongestSleepMilliseconds = 60'000;

}  // namespace

Transport::Transport(const NetworkLimits& limits, std::string serverUrl, std::string keyHeader)
    : limits_(limits), serverUrl_(std::move(serverUrl)), keyHeader_(std::move(keyHeader)) {
    // A function-local static makes this run once per process, before the first multi handle is
    // made.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    transfers_ = curl_multi_init();
    // Started last, since `work` uses the multi handle at once.
    worker_ = std::thread([this] { work(); });
}

Transport::~Transport() {
    // Once the worker is joined, `running_` and the multi handle may be touched here.
    stop();
    for (const auto& [handle, job] : running_) curl_multi_remove_handle(transfers_, handle);
    curl_multi_cleanup(transfers_);
}

bool Transport::isForServer(const std::string& url) const {
    if (keyHeader_.empty() || !url.starts_with(serverUrl_)) return false;
    // What follows the prefix must end it: for a server S, "S/db" and "S?x" match, but "Sx/db"
    // would be another host and gets no key.
    return url.size() == serverUrl_.size() || url[serverUrl_.size()] == '/' || url[serverUrl_.size()] == '?';
}

void Transport::send(HttpRequest request, Completion completion) {
    const std::scoped_lock lock(mutex_);
    ++outstanding_;
    if (request.finishBeforeExit) ++outstandingBeforeExit_;
    waiting_.push_back({std::move(request), std::move(completion)});
    // Without this a new job could wait out the whole sleep. A wakeup sent before the poll starts
    // ends that poll at once, so none is lost.
    curl_multi_wakeup(transfers_);
}

void Transport::deliver() {
    std::unique_lock lock(mutex_);
    const auto due = std::exchange(deliveries_, {});
    lock.unlock();
    for (const auto& continuation : due) continuation();
}

void Transport::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    // Counts completions only; `busy` also covers deliveries not yet run.
    completed_.wait(lock, [this] { return outstanding_ == 0; });
}

bool Transport::busy() const {
    const std::scoped_lock lock(mutex_);
    return outstanding_ > 0 || !deliveries_.empty();
}

void Transport::stop() {
    if (!worker_.joinable()) return;
    std::unique_lock lock(mutex_);
    completed_.wait_for(lock, limits_.exitGrace, [this] { return outstandingBeforeExit_ == 0; });
    stopping_ = true;
    lock.unlock();
    curl_multi_wakeup(transfers_);
    worker_.join();
}

void Transport::queueForDelivery(std::function<void()> continuation) {
    const std::scoped_lock lock(mutex_);
    deliveries_.push_back(std::move(continuation));
}

void Transport::work() {
    while (startNewJobs()) {
        int stillRunning = 0;
        curl_multi_perform(transfers_, &stillRunning);
        completeFinishedJobs();
        curl_multi_poll(transfers_, nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
}

bool Transport::startNewJobs() {
    std::unique_lock lock(mutex_);
    if (stopping_) return false;
    auto jobs = std::exchange(waiting_, {});
    lock.unlock();

    for (Job& job : jobs) {
        if (job.request.method == HttpMethod::Get && isFileAddress(job.request.url)) {
            complete(job, readFileAddress(job.request.url, limits_));
            continue;
        }
        // libcurl keeps pointers into the Transfer, so it lives on the heap and stays put when its
        // Job moves into `running_`.
        job.transfer = std::make_unique<Transfer>(job.request, limits_,
                                                  isForServer(job.request.url) ? keyHeader_ : std::string());
        CURL* const handle = job.transfer->handle();
        if (const auto result = curl_multi_add_handle(transfers_, handle); result != CURLM_OK) {
            complete(job, {.error = curl_multi_strerror(result)});
        } else {
            running_.emplace(handle, std::move(job));
        }
    }
    return true;
}

void Transport::completeFinishedJobs() {
    int messagesLeft = 0;
    while (const CURLMsg* message = curl_multi_info_read(transfers_, &messagesLeft)) {
        const auto finished = running_.extract(message->easy_handle);
        Job& job = finished.mapped();
        // The message is read before the handle is removed, because removal invalidates it.
        auto response = job.transfer->finish(message->data.result);
        curl_multi_remove_handle(transfers_, finished.key());
        complete(job, std::move(response));
    }
}

void Transport::complete(Job& job, HttpResponse response) {
    // Run before the count drops: a completion that sends again takes it from 1 to 2 and then back
    // to 1, never through 0.
    if (job.completion) job.completion(std::move(response));
    const std::scoped_lock lock(mutex_);
    --outstanding_;
    if (job.request.finishBeforeExit) --outstandingBeforeExit_;
    completed_.notify_all();
}

}  // namespace qh

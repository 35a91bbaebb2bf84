#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/http.h"
#include "platform/net/http_request.h"

namespace qh {

class Transfer;

/// The network's worker thread, and the queues that lead to it and back to the main thread.
class Transport {
public:
    /// Runs on the worker. Its request counts as outstanding until it returns, so a chain has no gap.
    using Completion = std::function<void(HttpResponse)>;

    /// With a `keyHeader`, every request to `serverUrl` carries that secret header line; no other does.
    explicit Transport(const NetworkLimits& limits, std::string serverUrl = {}, std::string keyHeader = {});
    ~Transport();

    /// Safe on any thread.
    void send(HttpRequest request, Completion completion);

    /// Turns a continuation, which may be empty, into a function that the worker calls once with the result.
    /// The continuation moves on with it, so whatever it holds is also released on the main thread.
    template <class Result>
    std::function<void(Result)> onMainThread(std::function<void(const Result&)> then) {
        return [this, then = std::move(then)](Result result) mutable {
            if (!then) return;
            queueForDelivery(
                [then = std::exchange(then, nullptr), result = std::move(result)] { then(result); });
        };
    }

    void deliver();
    void waitUntilIdle();
    bool busy() const;

    /// Gives the writes their grace, then ends the worker. No completion runs afterwards.
    void stop();

private:
    struct Job {
        HttpRequest request;
        Completion completion;
        std::unique_ptr<Transfer> transfer;
    };

    void queueForDelivery(std::function<void()> continuation);
    void work();
    bool startNewJobs();
    void completeFinishedJobs();
    void complete(Job& job, HttpResponse response);

    bool isForServer(const std::string& url) const;

    const NetworkLimits limits_;
    const std::string serverUrl_;
    const std::string keyHeader_;
    void* transfers_;               // libcurl's multi handle.
    std::map<void*, Job> running_;  // By libcurl's handle; the worker's alone.

    mutable std::mutex mutex_;
    std::condition_variable completed_;
    std::vector<Job> waiting_;
    std::vector<std::function<void()>> deliveries_;
    int outstanding_ = 0;
    int outstandingBeforeExit_ = 0;
    bool stopping_ = false;

    std::thread worker_;
};

}  // namespace qh

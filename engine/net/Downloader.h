#pragma once
// Downloader: runs fetches on one worker thread and hands their results back
// on the main thread. The frame loop calls Poll() first thing in each frame;
// that is the only place callbacks run, so game code never sees another
// thread (a request's onWorker, which runs on the worker, uses only what it
// owns). Fetch, Cancel, Poll and Shutdown belong to the main thread.
//
//   Fetch()  -> job queue -> worker: transfer or local read (+ save, + the
//               request's onWorker) -> FetchQueue
//   Poll()   -> takes the finished fetches -> runs each one's callback once
//
// Shutdown (also from the destructor) drops the waiting jobs, aborts the
// transfer in progress, joins the worker and forgets every callback: none runs
// after it.

#include "engine/net/FetchQueue.h"
#include "engine/net/FetchRequest.h"
#include "engine/net/HttpClient.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace engine {

class Downloader {
public:
    using Callback = std::function<void(FetchResult&)>;

    Downloader();
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // Queues a fetch; `onDone` runs once from a later Poll(). Returns its id,
    // or 0 (and never calls back) after Shutdown.
    FetchId Fetch(FetchRequest request, Callback onDone);
    // The fetch's callback will not run. Its transfer may still finish.
    void Cancel(FetchId id);

    // Runs the callbacks of the fetches finished so far; returns how many ran.
    std::size_t Poll();

    void Shutdown();

    // Blocks until no fetch is queued or running (their results wait for
    // Poll), or until `cap` has passed; true when idle. For runs whose time
    // only moves frame by frame, so a fetch lands on the same frame every time.
    bool WaitUntilIdle(std::chrono::milliseconds cap);

    // Fetches whose callback has not run yet.
    std::size_t Pending() const { return m_callbacks.size(); }
    // Fetches finished on the worker and waiting for Poll().
    std::size_t Ready() const { return m_finished.Size(); }

private:
    struct Job {
        FetchId id = 0;
        FetchRequest request;
    };

    void WorkerLoop();
    FetchResult Run(const FetchRequest& request) const;
    static void SaveAnswer(const FetchRequest& request, FetchResult& result);

    HttpClient m_http;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;     // a job finished
    bool m_running = false;             // guarded by m_mutex: a job is on the worker
    std::deque<Job> m_jobs;             // guarded by m_mutex
    std::atomic<bool> m_stopping{false};
    FetchQueue m_finished;
    std::unordered_map<FetchId, Callback> m_callbacks; // main thread only
    FetchId m_nextId = 1;
    std::thread m_worker;
};

} // namespace engine

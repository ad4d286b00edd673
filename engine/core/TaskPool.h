#pragma once
// TaskPool: a few worker threads for work that can run beside the frame loop
// (decoding pictures, parsing packages, loading fonts), so the first frames do
// not wait for it one piece after another. A task touches only what it was
// given; its result is handed back through the handle (or state the caller
// owns) and used on the main thread after Wait().
//
// A pool with no threads runs each task inside Submit, so the same code works
// where threads are not wanted.

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A submitted task; Wait() returns once it has run (at once if it already has).
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_future<void> done) : m_done(std::move(done)) {}

    bool Valid() const { return m_done.valid(); }
    bool Finished() const;
    void Wait() const;

private:
    std::shared_future<void> m_done;
};

class TaskPool {
public:
    // `threads` workers; 0 runs every task in Submit.
    explicit TaskPool(int threads = DefaultThreads());
    // Runs what is queued, then joins the workers.
    ~TaskPool();
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    TaskHandle Submit(std::function<void()> task);

    int Threads() const { return static_cast<int>(m_workers.size()); }

    // One less than the machine's hardware threads, at least 1 and at most 4:
    // the main thread keeps a core, and start-up work does not split further.
    static int DefaultThreads();

private:
    void WorkerLoop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::packaged_task<void()>> m_queue;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};

} // namespace engine

#pragma once
// TaskPool: a few worker threads for work that can run beside the frame loop
// (decoding pictures, parsing packages, loading fonts), so the first frames do
// not wait for it one piece after another. A task touches only what it was
// given; its result is handed back through state the caller shares with it
// and used on the main thread after Wait().
//
// Waiting for a task no worker has started yet runs it on the waiting thread,
// so a small pool (one worker on a two-core machine) never leaves the main
// thread idle behind a queue. A pool with no threads runs each task inside
// Submit, so the same code works where threads are not wanted.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A submitted task; Wait() returns once it has run (at once if it already has).
class TaskHandle {
public:
    struct Task {
        explicit Task(std::function<void()> work);
        // Runs the work unless a worker or a waiter already took it.
        void RunIfUntaken();

        std::packaged_task<void()> work;
        std::shared_future<void> done;
        std::atomic<bool> taken = false;
    };

    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<Task> task) : m_task(std::move(task)) {}

    bool Valid() const { return m_task != nullptr; }
    bool Finished() const;
    // Runs the task here if nobody has started it, else waits for it.
    void Wait() const;

private:
    std::shared_ptr<Task> m_task;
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

    // One less than the processors this process may use, at least 1 and at most 4:
    // the main thread keeps a core, and start-up work does not split further.
    static int DefaultThreads();

private:
    void WorkerLoop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<TaskHandle::Task>> m_queue;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};

} // namespace engine

/*
 * Runs submitted work on worker threads fed from one queue, or inside Submit when there are none.
 * The queue and the caller's handle share each task, and its atomic flag lets just one thread run
 * it; the others rely on its future. A task that a waiter ran stays queued until a worker pops it
 * and finds it taken. The mutex guards the queue and the stopping flag, and is not held while work
 * runs.
 */
#include "engine/core/TaskPool.h"

#include <sched.h>

#include <algorithm>
#include <chrono>

namespace engine {

// The parameter hides the member and has been moved from, hence this->work. The future can be
// taken here because work is declared, and so built, before done.
TaskHandle::Task::Task(std::function<void()> work) : work(std::move(work)), done(this->work.get_future().share()) {}

void TaskHandle::Task::RunIfUntaken()
{
    // exchange returns the old value, so only the first caller sees false and runs the work.
    if (!taken.exchange(true))
        work();
}

bool TaskHandle::Finished() const
{
    return !m_task || m_task->done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void TaskHandle::Wait() const
{
    if (!m_task)
        return;
    m_task->RunIfUntaken();
    // Blocks only when another thread took the task and is still running it. An exception from the
    // work stays in the future; wait() does not rethrow it.
    m_task->done.wait();
}

TaskPool::TaskPool(int threads)
{
    for (int i = 0; i < threads; ++i)
        m_workers.emplace_back([this] { WorkerLoop(); });
}

TaskPool::~TaskPool()
{
    {
        // Setting the flag under the lock keeps a worker from missing the wake-up between testing
        // the condition and going to sleep.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

TaskHandle TaskPool::Submit(std::function<void()> work)
{
    auto task = std::make_shared<TaskHandle::Task>(std::move(work));
    if (m_workers.empty()) {
        task->RunIfUntaken();
        return TaskHandle(task);
    }
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(task);
    }
    m_wake.notify_one();
    return TaskHandle(task);
}

int TaskPool::DefaultThreads()
{
    // The processors this process may run on (a container or taskset may
    // allow fewer than the machine has).
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    int processors = sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 0;
    if (processors <= 0)
        processors = static_cast<int>(std::thread::hardware_concurrency());
    // 8 processors give 4 threads, 3 give 2, and 1 or an unknown count gives 1.
    return std::clamp(processors - 1, 1, 4);
}

void TaskPool::WorkerLoop()
{
    for (;;) {
        std::shared_ptr<TaskHandle::Task> task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty())
                return; // stopping, and everything queued has run
            task = std::move(m_queue.front());
            m_queue.pop_front();
        }
        task->RunIfUntaken();
    }
}

} // namespace engine

#include "engine/core/TaskPool.h"

#include <algorithm>
#include <chrono>

namespace engine {

bool TaskHandle::Finished() const
{
    return !m_done.valid() || m_done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void TaskHandle::Wait() const
{
    if (m_done.valid())
        m_done.wait();
}

TaskPool::TaskPool(int threads)
{
    for (int i = 0; i < threads; ++i)
        m_workers.emplace_back([this] { WorkerLoop(); });
}

TaskPool::~TaskPool()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

TaskHandle TaskPool::Submit(std::function<void()> task)
{
    std::packaged_task<void()> packaged(std::move(task));
    TaskHandle handle(packaged.get_future().share());
    if (m_workers.empty()) {
        packaged();
        return handle;
    }
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(packaged));
    }
    m_wake.notify_one();
    return handle;
}

int TaskPool::DefaultThreads()
{
    const int hardware = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(hardware - 1, 1, 4);
}

void TaskPool::WorkerLoop()
{
    for (;;) {
        std::packaged_task<void()> task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty())
                return; // stopping, and everything queued has run
            task = std::move(m_queue.front());
            m_queue.pop_front();
        }
        task();
    }
}

} // namespace engine

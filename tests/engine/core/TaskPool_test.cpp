/*
 * Pins down when and where pool tasks run: on workers, on the submitting thread when the pool has
 * none, or on a waiting thread that takes a task still queued. Handles report completion, and
 * destroying the pool finishes the queue.
 */
#include "engine/core/TaskPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

using engine::TaskHandle;
using engine::TaskPool;

TEST(TaskPool, EveryTaskRunsOnceAndWaitSeesItsResult)
{
    for (int threads : {0, 1, 4}) {
        TaskPool pool(threads);
        std::vector<int> results(50, 0);
        std::vector<TaskHandle> handles;
        // Each task has its own slot, so no lock is needed. Adding instead of assigning exposes a
        // second run: task 3 would leave 18, not 9.
        for (int i = 0; i < 50; ++i)
            handles.push_back(pool.Submit([&results, i] { results[i] += i * i; }));
        for (int i = 0; i < 50; ++i) {
            handles[i].Wait();
            EXPECT_TRUE(handles[i].Finished());
            EXPECT_EQ(results[i], i * i) << "threads " << threads << " task " << i;
        }
    }
}

TEST(TaskPool, WithoutThreadsATaskRunsOnTheCallersThread)
{
    TaskPool pool(0);
    std::thread::id ranOn;
    const TaskHandle handle = pool.Submit([&] { ranOn = std::this_thread::get_id(); });
    EXPECT_TRUE(handle.Finished());
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(TaskPool, WaitingForATaskNoWorkerStartedRunsItOnTheWaitingThread)
{
    TaskPool pool(1);
    std::promise<void> gate;
    pool.Submit([opened = gate.get_future().share()] { opened.wait(); }); // the worker is busy
    std::thread::id ranOn, waitedOn;
    int runs = 0;
    const TaskHandle queued = pool.Submit([&] { ranOn = std::this_thread::get_id(); ++runs; });
    // Waited for on a thread of its own, so a wait that only blocks fails here instead of hanging.
    auto waiting = std::async(std::launch::async, [&] {
        waitedOn = std::this_thread::get_id();
        queued.Wait();
    });
    const bool returned = waiting.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // Opened before the ASSERT, so that a failed test can still join the waiting thread and the
    // worker.
    gate.set_value();
    waiting.wait();
    ASSERT_TRUE(returned) << "the wait blocked behind the busy worker";
    EXPECT_TRUE(queued.Finished());
    EXPECT_EQ(ranOn, waitedOn);
    pool.Submit([] {}); // the worker passes the taken task by, and goes on
    // With a single worker, this last task shows that the queue before it has been dealt with, so
    // `runs` is final when read.
    std::promise<void> drained;
    pool.Submit([&drained] { drained.set_value(); });
    drained.get_future().wait();
    EXPECT_EQ(runs, 1) << "a task runs once, whoever takes it";
}

TEST(TaskPool, DestroyingThePoolRunsWhatIsStillQueued)
{
    std::atomic<int> ran = 0;
    {
        TaskPool pool(1);
        // The short sleep makes it likely that tasks are still queued when the scope ends. `ran`
        // lives outside that scope, so the tasks can count until the pool is gone.
        for (int i = 0; i < 20; ++i)
            pool.Submit([&ran] { std::this_thread::sleep_for(std::chrono::microseconds(200)); ++ran; });
    }
    EXPECT_EQ(ran.load(), 20);
}

TEST(TaskPool, AnEmptyHandleCountsAsFinished)
{
    const TaskHandle none;
    EXPECT_FALSE(none.Valid());
    EXPECT_TRUE(none.Finished());
    // Must return at once, since there is no task to wait for.
    none.Wait();
}

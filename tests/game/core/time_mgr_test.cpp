/*
 * Checks the frame-driven timers: fixed steps, plain per-frame calls, smoothed time and intervals.
 * Each Frame call advances a stepped clock and updates the host, which runs its TimeMgr component
 * and so the callbacks. What a callback receives depends on its kind: fixed steps use the int,
 * per-frame and smoothed timers pass elapsed time in the float, and intervals pass the running
 * time there. Global new and delete are replaced so that one test can show that frames do not
 * allocate.
 */
#include "game/core/TimeMgr.h"

#include "support/ComponentRun.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

// Counts heap allocations so a test can show the frame step makes none.
// (GCC takes the malloc/free pair inside the replacements for a mismatch.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
// Counts for the whole test program, so only the difference between two readings means anything.
int g_allocations = 0;
}
// Every plain form of new and delete is replaced together: a form left to the
// library (or the sanitizer) would free blocks that malloc did not hand out.
namespace {
// Returns null on failure and leaves throwing to the plain operator new. malloc(0) may also return
// null, which would look like a failure, so an empty request asks for one byte.
void* CountedAlloc(std::size_t size) noexcept
{
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
} // namespace
void* operator new(std::size_t size)
{
    if (void* block = CountedAlloc(size))
        return block;
    throw std::bad_alloc();
}
// Forwards to the single form, so an array allocation is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

namespace {

class TimeMgrTest : public ::testing::Test {
protected:
    TimeMgrTest() : mgr(run.host.AddComponent(std::make_unique<TimeMgr>())) {}

    // Records the first argument (ms) of every call.
    TimerCallback RecordMs(std::vector<int>& calls)
    {
        // Holds a reference to the caller's vector, which must outlive every frame that can still
        // call this.
        return [&calls](int ms, float) { calls.push_back(ms); };
    }
    TimerCallback RecordValue(std::vector<float>& calls)
    {
        return [&calls](int, float value) { calls.push_back(value); };
    }

    ComponentRun run;
    // Borrowed: the host inside run owns the manager.
    TimeMgr* mgr;
};

TEST_F(TimeMgrTest, FixedStepHandsOutWhole16MsStepsAndCarriesTheRest)
{
    std::vector<int> first;
    std::vector<int> second;
    mgr->Register(TimerKind::FixedStep, RecordMs(first));
    mgr->Register(TimerKind::FixedStep, nullptr); // passed over
    mgr->Register(TimerKind::FixedStep, RecordMs(second));

    int sum = 0;
    for (int frame = 1; frame <= 200; ++frame) {
        run.Frame(10);
        // The callback also runs, with 0, in frames that complete no step, so the last entry
        // belongs to this frame.
        sum += first.back();
        const int real = frame * 10;
        ASSERT_LE(sum, real);
        // Handed-out time never runs ahead of real time and lags by less than one step.
        ASSERT_LT(real - sum, TimeMgr::StepMs) << "frame " << frame;
    }
    // 10 ms gives 0; 20 gives 16 and carries 4; 14 gives 0; 24 gives 16 and carries 8; 18 gives 16
    // and carries 2, and so on.
    EXPECT_EQ(std::vector<int>(first.begin(), first.begin() + 8), (std::vector<int>{0, 16, 0, 16, 16, 0, 16, 16}));
    EXPECT_EQ(second, first);
}

TEST_F(TimeMgrTest, FixedStepLongFrameKeepsItsRemainder)
{
    std::vector<int> calls;
    mgr->Register(TimerKind::FixedStep, RecordMs(calls));
    run.Frame(1000);
    run.Frame(8);
    run.Frame(7);
    // 1000 ms holds 62 steps, or 992, with 8 over. Another 8 completes a step, and the last 7 do
    // not.
    EXPECT_EQ(calls, (std::vector<int>{992, 16, 0}));
}

TEST_F(TimeMgrTest, EveryFramePassesTheElapsedTime)
{
    std::vector<float> values;
    std::vector<int> ms;
    mgr->Register(TimerKind::EveryFrame, RecordValue(values));
    mgr->Register(TimerKind::EveryFrame, RecordMs(ms));
    run.Frame(10);
    run.Frame(25);
    run.Frame(0);
    EXPECT_EQ(values, (std::vector<float>{10.0f, 25.0f, 0.0f}));
    // This kind reports through the float alone; its int stays 0.
    EXPECT_EQ(ms, (std::vector<int>{0, 0, 0}));
}

// 95 ms holds 5 whole steps of 16 ms and 96 holds 6, while 4815 holds 300 and 4816 holds 301, so
// the cases sit on both sides of each limit.
TEST_F(TimeMgrTest, SmoothedFirstValueAfterAStall)
{
    struct Case {
        double stallMs;
        float passed;
    };
    // Up to 5 whole steps pass as they are, up to 300 are fed 80 ms at a time,
    // longer stalls pass whole.
    for (const Case c : {Case{50, 50}, Case{95, 95}, Case{96, 80}, Case{200, 80}, Case{4815, 80}, Case{4816, 4816},
                         Case{5000, 5000}}) {
        SCOPED_TRACE(c.stallMs);
        ComponentRun fresh;
        TimeMgr* timeMgr = fresh.host.AddComponent(std::make_unique<TimeMgr>());
        std::vector<float> values;
        timeMgr->Register(TimerKind::Smoothed, RecordValue(values));
        fresh.Frame(c.stallMs);
        EXPECT_EQ(values, std::vector<float>{c.passed});
    }
}

TEST_F(TimeMgrTest, SmoothedFeedsOutAModerateStallWithoutLosingTime)
{
    std::vector<float> values;
    mgr->Register(TimerKind::Smoothed, RecordValue(values));
    run.Frame(200);
    for (int i = 0; i < 3; ++i)
        run.Frame(16);
    // 200 + 16: 80 with 136 left; 80 with 72 left; then 72 (4 steps) at once; then 16.
    EXPECT_EQ(values, (std::vector<float>{80, 80, 72, 16}));
}

TEST_F(TimeMgrTest, IntervalWithRepeatsFiresThenIsUnlinked)
{
    std::vector<float> times;
    TimerTask* task = TimeMgr::AddInterval(RecordValue(times), 1000, 3);
    ASSERT_NE(task, nullptr);
    for (int i = 0; i < 60; ++i)
        run.Frame(100);
    // The float is the running time at the call, not the time since the previous one.
    EXPECT_EQ(times, (std::vector<float>{1000, 2000, 3000}));
    // The fourth due time used the test up and took the task off its chain.
    EXPECT_EQ(task->Fired, 4);
    EXPECT_EQ(task->Next, nullptr);
    // Due times were 1000, 2000, 3000 and 4000. Nothing changes after that, although the frames go
    // on to 6000 ms.
    EXPECT_EQ(task->Last, 4000.0);
}

TEST_F(TimeMgrTest, UnlinkingKeepsTheRestOfTheChainRunning)
{
    std::vector<float> once;
    std::vector<float> endless;
    TimeMgr::AddInterval(RecordValue(once), 100, 1);
    // A count of -1 repeats without end. At 200 ms the other task is unlinked, and this one must
    // still fire in that same frame.
    TimeMgr::AddInterval(RecordValue(endless), 100, -1);
    for (int i = 0; i < 5; ++i)
        run.Frame(100);
    EXPECT_EQ(once, (std::vector<float>{100}));
    EXPECT_EQ(endless, (std::vector<float>{100, 200, 300, 400, 500}));
}

TEST_F(TimeMgrTest, IntervalFallenBehindCatchesUpOneIntervalPerFrame)
{
    std::vector<float> times;
    TimeMgr::AddInterval(RecordValue(times), 100, -1);
    run.Frame(350);
    run.Frame(1);
    run.Frame(1);
    run.Frame(1);
    // At 350 ms the due times 100, 200 and 300 have all passed, and each frame serves one. The
    // fourth frame, at 353, adds nothing because the next due time is 400.
    EXPECT_EQ(times, (std::vector<float>{350, 351, 352}));
}

TEST_F(TimeMgrTest, StoppedTaskWaitsUntilRestarted)
{
    std::vector<float> times;
    TimerTask* task = TimeMgr::AddInterval(RecordValue(times), 100, -1);
    task->Stop();
    // Stop parks the task behind a huge interval instead of unlinking it, so Restart can bring it
    // back.
    EXPECT_EQ(task->IntervalMs, INT_MAX);
    for (int i = 0; i < 10; ++i)
        run.Frame(100);
    EXPECT_TRUE(times.empty());

    task->Restart(250);
    EXPECT_EQ(task->InitialIntervalMs, 250);
    for (int i = 0; i < 5; ++i)
        run.Frame(100);
    // Restart counts from 1000 ms, so the task is due at 1250 and fires in the 1300 frame. The
    // next due time is 1250 + 250 = 1500; counted from the late call it would be 1550 and be
    // missed here.
    EXPECT_EQ(times, (std::vector<float>{1300, 1500}));
}

TEST_F(TimeMgrTest, KindsRunInFirstRegistrationOrderAndNewKindsWaitAFrame)
{
    std::vector<std::string> order;
    // Lets the fixed-step callback register the new kind once, not again in every frame.
    bool registered = false;
    mgr->Register(TimerKind::EveryFrame, [&](int, float) { order.push_back("every-a"); });
    mgr->Register(TimerKind::FixedStep, [&](int, float) {
        order.push_back("fixed");
        if (!std::exchange(registered, true))
            mgr->Register(TimerKind::Smoothed, [&](int, float) { order.push_back("smoothed"); });
    });
    mgr->Register(TimerKind::EveryFrame, [&](int, float) { order.push_back("every-b"); });
    run.Frame(16);
    // every-b was registered after fixed but runs before it, because callbacks are grouped by
    // kind. The kind added during this frame is not visited yet.
    EXPECT_EQ(order, (std::vector<std::string>{"every-a", "every-b", "fixed"}));
    order.clear();
    run.Frame(16);
    EXPECT_EQ(order, (std::vector<std::string>{"every-a", "every-b", "fixed", "smoothed"}));
}

TEST_F(TimeMgrTest, TheFrameStepAllocatesNothing)
{
    int sink = 0;
    const int beforeRegister = g_allocations;
    mgr->Register(TimerKind::FixedStep, [&sink](int ms, float) { sink += ms; });
    // Without this check, a counter that sees nothing would let the final comparison pass for no
    // reason.
    ASSERT_GT(g_allocations, beforeRegister) << "the counter must see allocations at all";
    mgr->Register(TimerKind::EveryFrame, [&sink](int ms, float) { sink += 1; });
    mgr->Register(TimerKind::Smoothed, [&sink](int ms, float) { sink += 1; });
    TimeMgr::AddInterval([&sink](int, float) { sink += 1; }, 50, -1);
    TimeMgr::AddInterval([&sink](int, float) { sink += 1; }, 30, 2); // unlinked during the run
    // Read after all registrations, because those may allocate.
    const int before = g_allocations;
    // A 120 ms frame holds 7 whole steps, so the smoothed timer goes through its feed-out path as
    // well as the plain one.
    for (int i = 0; i < 500; ++i)
        run.Frame(i % 7 == 0 ? 120 : 16);
    EXPECT_EQ(g_allocations, before);
    EXPECT_GT(sink, 0);
}

TEST(TimeMgrInstance, IsTheNewestLiveManager)
{
    EXPECT_EQ(TimeMgr::Current(), nullptr);
    // With no manager alive there is nothing to hold the task, so the caller gets null.
    EXPECT_EQ(TimeMgr::AddInterval([](int, float) {}, 10, 1), nullptr);
    {
        ComponentRun run;
        TimeMgr* mgr = run.host.AddComponent(std::make_unique<TimeMgr>());
        EXPECT_EQ(TimeMgr::Current(), mgr);
        EXPECT_NE(TimeMgr::AddInterval([](int, float) {}, 10, 1), nullptr);
    }
    // The end of the run destroyed the host and with it the manager it owned.
    EXPECT_EQ(TimeMgr::Current(), nullptr);
}

} // namespace

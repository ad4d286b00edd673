// One task report (TaskProgress) on its way through the bus as the game sends
// it: offered to 27 tables (as many as the game's message modules), counted
// by the task module into every task of its type, saved nothing yet. The
// figure to meet: at most 1 us and no allocation per report.
//
//   BM_CoinsSpent        LJ_UseCoin: six lasting tasks gain the amount
//   BM_LevelsCleared     CompleteLv with all ten tasks past their targets
//                        (each reported its achievement when it got there)
//
// Heap allocations are counted (CountedAllocations); the "allocs_per_report"
// counter is measured after warm-up.

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/kv/MemoryStore.h"
#include "engine/res/Resources.h"
#include "game/config/GameConfig.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/MessageModule.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/core/PoolManager.h"
#include "game/platform/UserSDK.h"
#include "game/tasks/AchievementTipMgr.h"
#include "game/tasks/TaskMgr.h"

#include "bench/support/CountedAllocations.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int TableCount = 27;
constexpr int ReportsPerFrame = 64;

// The game's run with its task table, the task and achievement modules
// among filler tables at their places.
class TaskBus {
public:
    TaskBus()
    {
        m_resources.AddRoot(PUZZLE_ASSETS_DIR);
        std::uint16_t nextId = 100;
        for (int i = 0; i < TableCount - 2; ++i) {
            auto module = std::make_unique<MessageModule>();
            IMessageHandlerTable& table = *module;
            for (int h = 0; h < 6; ++h)
                table.RegisterHandler(nextId++, [](IMessage&) { return IntResult::True(); });
            m_fillers.push_back(std::move(module));
            if (i == 1)
                m_tasks = std::make_unique<TaskMgr>();
            if (i == 12)
                m_tips = std::make_unique<AchievementTipMgr>();
        }
        m_tasks->Init();
        m_tips->Init();
    }

    MessageDispatcher& Dispatcher() { return m_dispatcher; }

private:
    engine::SteppedClock m_clock;
    engine::Random m_random { 1 };
    engine::MemoryStore m_store;
    engine::Resources m_resources;
    engine::Runtime m_runtime { m_clock, m_random, m_store, m_resources };
    GameConfig m_config;
    UserSDK m_services;
    PoolManager m_pools;
    MessageDispatcher m_dispatcher;
    std::vector<std::unique_ptr<MessageModule>> m_fillers;
    std::unique_ptr<TaskMgr> m_tasks;
    std::unique_ptr<AchievementTipMgr> m_tips;
};

void RunReports(benchmark::State& state, TaskType type, int warmUpAmount)
{
    TaskBus bus;
    MessageSender::Send<MessageId::TaskProgress>(type, warmUpAmount, true);
    for (int i = 0; i < 4 * ReportsPerFrame; ++i) {
        MessageSender::Send<MessageId::TaskProgress>(type, 1, true);
        if (i % ReportsPerFrame == ReportsPerFrame - 1)
            bus.Dispatcher().Tick(16);
    }
    bus.Dispatcher().Tick(16);

    const long long before = g_allocations.load();
    int inFrame = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MessageSender::Send<MessageId::TaskProgress>(type, 1, true));
        if (++inFrame == ReportsPerFrame) {
            bus.Dispatcher().Tick(16);
            inFrame = 0;
        }
    }
    state.counters["allocs_per_report"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                             benchmark::Counter::kAvgIterations);
}

void BM_CoinsSpent(benchmark::State& state) { RunReports(state, TaskType::LJ_UseCoin, 0); }

void BM_LevelsCleared(benchmark::State& state) { RunReports(state, TaskType::CompleteLv, 5000); }

} // namespace

BENCHMARK(BM_CoinsSpent);
BENCHMARK(BM_LevelsCleared);

BENCHMARK_MAIN();

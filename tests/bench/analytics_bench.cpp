// Analytics on the main thread: 10,000 events recorded (as AnalyticsEvent
// would record them) and then written to the data folder in the once-a-second
// batch, all of it timed as the frame's cost. The figure to meet: at most
// 50 ms of the main thread for the 10,000.

#include "engine/core/Clock.h"
#include "engine/core/HostObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/kv/MemoryStore.h"
#include "engine/res/Resources.h"
#include "game/config/GameConfig.h"
#include "game/platform/AnalyseUtils.h"
#include "game/platform/AppFolders.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

void BM_TenThousandEvents(benchmark::State& state)
{
    const std::string folder = std::filesystem::temp_directory_path() / ("analytics_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::SteppedClock clock;
    engine::Random random(1);
    engine::MemoryStore store;
    engine::Resources resources;
    engine::Runtime run(clock, random, store, resources);
    GameConfig config;
    AppFolders folders(PUZZLE_GEN_ASSETS_DIR, folder);
    engine::HostObject host("main", run);
    auto* analytics = host.AddComponent(std::make_unique<AnalyseUtils>());
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i)
            analytics->Event("InCome", "关卡奖励");
        analytics->Flush();
        state.PauseTiming();
        std::filesystem::remove(analytics->Log().Path());
        state.ResumeTiming();
    }
    state.counters["events"] = 10000;
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(BM_TenThousandEvents)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

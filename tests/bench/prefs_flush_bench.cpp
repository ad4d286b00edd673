// Flushing 100 pending preference values into the SQLite save file: the work
// PlayerPrefsMgr does at most once a second. Target: 5 ms or less.

#include "engine/kv/SqliteStore.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/core/support/ComponentRun.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A fresh save file in its own temp folder, removed afterwards.
class SaveFolder {
public:
    SaveFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "puzzle-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_folder = pattern;
    }
    ~SaveFolder()
    {
        if (!m_folder.empty())
            fs::remove_all(m_folder);
    }
    std::string File() const { return (m_folder / "save.db").string(); }

private:
    fs::path m_folder;
};

// Args: how many of the 100 values are strings; durability (0 power loss, 1 process crash).
void BM_FlushHundredPendingValues(benchmark::State& state)
{
    const int strings = static_cast<int>(state.range(0));
    const auto durability = state.range(1) == 0 ? engine::StoreDurability::PowerLoss
                                                : engine::StoreDurability::ProcessCrash;
    SaveFolder folder;
    engine::SqliteStore store;
    if (!store.Open(folder.File(), durability)) {
        state.SkipWithError("cannot open the save file");
        return;
    }
    ComponentRun run(&store);
    PlayerPrefsMgr* prefs = run.host.AddComponent(std::make_unique<PlayerPrefsMgr>());
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i)
        keys.push_back("_Key" + std::to_string(i));

    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int i = 0; i < 100; ++i) {
            if (i < strings)
                PlayerPrefsMgr::SetString(keys[i], "{\"target\":[" + std::to_string(round) + "]}", false);
            else
                PlayerPrefsMgr::SetInt(keys[i], round * 100 + i, false);
        }
        state.ResumeTiming();
        if (!prefs->FlushNow()) {
            state.SkipWithError("flush failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * 100);
}

BENCHMARK(BM_FlushHundredPendingValues)
    ->ArgNames({"strings", "durability"})
    ->Args({0, 0})
    ->Args({30, 0})
    ->Args({0, 1})
    ->Args({30, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();

// Setting up a level's board: the layout component and its pieces, the
// picture decoded from its file, and every piece cut and masked, for the
// largest layout (Pieces_40_A, 40 pieces). Target: at most 15 ms.
//
// Warm: the package's mask images were decoded by an earlier level.
// FirstUse: the first level of a run, which decodes the mask images too.
// The run has a worker pool, as the game's has, so the pieces are cut side by side.

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/TaskPool.h"
#include "engine/kv/MemoryStore.h"
#include "engine/res/Resources.h"
#include "engine/res/Texture.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GRoot.h"
#include "engine/ui/UIPackage.h"
#include "game/core/PoolManager.h"
#include "game/puzzle/PieceLayout.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr const char* kLayout = "Pieces_40_A";

struct BenchRun {
    BenchRun()
    {
        resources.AddRoot(PUZZLE_ASSETS_DIR);
        resources.AddRoot(PUZZLE_GEN_ASSETS_DIR);
        runtime.SetWorkers(&workers);
    }

    engine::SteppedClock clock;
    engine::Random random { 1 };
    engine::MemoryStore store;
    engine::Resources resources;
    engine::Runtime runtime { clock, random, store, resources };
    PoolManager pools;
    // As in the game: the pieces are cut on the run's workers (gone before the run).
    engine::TaskPool workers;
};

std::string PicturePath(int number)
{
    return std::string(PUZZLE_GEN_ASSETS_DIR) + "/imgs/" + std::to_string(number) + ".jpg";
}

// One level's board, as the play window sets it up; false when something is missing.
bool SetUpBoard(engine::GRoot& root, int pictureNumber, engine::GComponent*& board, PieceLayout*& layout,
                std::unique_ptr<engine::Texture>& picture)
{
    auto component = engine::UIPackage::CreateObject("PT", kLayout);
    layout = PieceLayout::FromName(kLayout);
    if (!component || !layout)
        return false;
    board = static_cast<engine::GComponent*>(root.AddChildAt(std::move(component), 0));
    layout->CreatePieces(*board);
    picture = engine::Texture::Load(PicturePath(pictureNumber));
    if (!picture)
        return false;
    layout->ApplyPicture(*picture);
    layout->Shuffle();
    return true;
}

void TearDown(engine::GRoot& root, engine::GComponent* board, PieceLayout* layout)
{
    PoolManager::Release(layout);
    root.RemoveChild(board);
    // A frame passes between levels: finished tweens leave the tween list.
    root.Update(1.0f / 60.0f);
}

void BM_SetUpPieces40A(benchmark::State& state)
{
    BenchRun run;
    engine::GRoot root(run.resources);
    engine::UIPackage::AddPackage("UI/PT");
    engine::GComponent* board = nullptr;
    PieceLayout* layout = nullptr;
    std::unique_ptr<engine::Texture> picture;
    // An earlier level: the mask images are decoded now.
    if (!SetUpBoard(root, 1, board, layout, picture)) {
        state.SkipWithError("the generated assets are missing: build the assets target");
        return;
    }
    TearDown(root, board, layout);
    int number = 0;
    for (auto _ : state) {
        SetUpBoard(root, 1 + number++ % 20, board, layout, picture);
        state.PauseTiming();
        TearDown(root, board, layout);
        picture.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SetUpPieces40A)->Unit(benchmark::kMillisecond);

void BM_SetUpPieces40A_FirstUse(benchmark::State& state)
{
    BenchRun run;
    int number = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto root = std::make_unique<engine::GRoot>(run.resources);
        engine::UIPackage::AddPackage("UI/PT");
        engine::GComponent* board = nullptr;
        PieceLayout* layout = nullptr;
        std::unique_ptr<engine::Texture> picture;
        state.ResumeTiming();
        const bool ok = SetUpBoard(*root, 1 + number++ % 20, board, layout, picture);
        state.PauseTiming();
        if (!ok) {
            state.SkipWithError("the generated assets are missing: build the assets target");
            break;
        }
        TearDown(*root, board, layout);
        picture.reset();
        root.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SetUpPieces40A_FirstUse)->Unit(benchmark::kMillisecond);

// The parts of the warm setup, to see where the time goes.
void BM_PartDecodePicture(benchmark::State& state)
{
    int number = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::Texture::Load(PicturePath(1 + number++ % 20)));
}
BENCHMARK(BM_PartDecodePicture)->Unit(benchmark::kMillisecond);

void BM_PartBuildLayout(benchmark::State& state)
{
    BenchRun run;
    engine::GRoot root(run.resources);
    engine::UIPackage::AddPackage("UI/PT");
    for (auto _ : state) {
        auto component = engine::UIPackage::CreateObject("PT", kLayout);
        PieceLayout* layout = PieceLayout::FromName(kLayout);
        auto* board = static_cast<engine::GComponent*>(root.AddChildAt(std::move(component), 0));
        layout->CreatePieces(*board);
        state.PauseTiming();
        TearDown(root, board, layout);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PartBuildLayout)->Unit(benchmark::kMillisecond);

// Argument 0: cut in place on the calling thread; 1: on the run's workers.
void BM_PartCutAndMask(benchmark::State& state)
{
    BenchRun run;
    if (state.range(0) == 0)
        run.runtime.SetWorkers(nullptr);
    engine::GRoot root(run.resources);
    engine::UIPackage::AddPackage("UI/PT");
    engine::GComponent* board = nullptr;
    PieceLayout* layout = nullptr;
    std::unique_ptr<engine::Texture> picture;
    if (!SetUpBoard(root, 1, board, layout, picture)) {
        state.SkipWithError("the generated assets are missing: build the assets target");
        return;
    }
    for (auto _ : state)
        layout->ApplyPicture(*picture);
    TearDown(root, board, layout);
}
BENCHMARK(BM_PartCutAndMask)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

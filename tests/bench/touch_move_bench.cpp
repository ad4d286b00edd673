// One touch-move while a piece is dragged over the largest board (Pieces_40_A,
// 40 pieces), from the UI root's touch dispatcher through the play window's
// touch panel to the drop-target search. Target: at most 20 µs.

#include "game/puzzle/support/PlayRun.h"

#include <benchmark/benchmark.h>

namespace {

// Level 709 plays Pieces_40_A at expert difficulty.
constexpr int kLevel = 708;
constexpr int kExpert = 2;

void BM_TouchMove40Pieces(benchmark::State& state)
{
    playrun::PlayRun run;
    if (!run.Start(kLevel, kExpert) || run.Layout().Count() != 40) {
        state.SkipWithError("the 40-piece board did not set up");
        return;
    }
    const engine::Vec2 at = run.SlotOnScreen(0);
    run.Down(at);
    run.Move(at + engine::Vec2 { 20, 20 }); // past the tap slop: dragging
    const engine::Vec2 a = at + engine::Vec2 { 30, 25 };
    const engine::Vec2 b = at + engine::Vec2 { 45, 60 };
    bool flip = false;
    for (auto _ : state) {
        run.Move(flip ? a : b);
        flip = !flip;
    }
    run.Up(at);
    state.SetLabel("40 pieces");
}
BENCHMARK(BM_TouchMove40Pieces)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

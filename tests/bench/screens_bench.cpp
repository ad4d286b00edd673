// Building and opening the windows of the settings, themes, daily challenge
// and special series: from nothing to the content shown with its texts laid
// out by the real text rasterizer (the theme window with its 20 entries,
// the special series with their cards). The window is dropped between
// iterations, outside the timing. Target: at most 2 ms each.
//
// The series' pictures arrive later, one by one, and are shrunk to their
// card's size on arrival: PictureThumbnail is that step for one picture.

#include "engine/res/Texture.h"
#include "engine/text/FontTextRasterizer.h"
#include "game/progress/TipsWnd.h"
#include "game/screens/AnimalWindow.h"
#include "game/screens/ChallengeWnd.h"
#include "game/screens/SpecialLevelWnd.h"
#include "game/screens/SpecialPuzzleWnd.h"
#include "game/screens/ThemeWnd.h"
#include "game/settings/LanguageWnd.h"
#include "game/settings/PauseWnd.h"
#include "game/settings/SettingWnd.h"
#include "game/social/UnlockWnd.h"
#include "game/ui/support/GameUiRun.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// One run of the window framework for every benchmark, with real fonts.
uirun::WindowRun& Run()
{
    static engine::FontTextRasterizer fonts;
    static uirun::WindowRun run(&fonts);
    return run;
}

template <class Window>
void Open(benchmark::State& state, const std::function<void(Window&)>& fill = {})
{
    Run();
    for (auto _ : state) {
        auto window = std::make_unique<Window>();
        window->Open();
        if (fill)
            fill(*window);
        benchmark::DoNotOptimize(window->GetContent());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void SettingWindow(benchmark::State& state) { Open<SettingWnd>(state); }
void LanguageWindow(benchmark::State& state) { Open<LanguageWnd>(state); }
void PauseWindow(benchmark::State& state) { Open<PauseWnd>(state); }
void ThemeWindow(benchmark::State& state) { Open<ThemeWnd>(state); }
void ThemeNotice(benchmark::State& state) { Open<TipsWnd>(state, [](TipsWnd& notice) { notice.SetValue(13); }); }
void ChallengeWindow(benchmark::State& state) { Open<ChallengeWnd>(state); }
void UnlockNotice(benchmark::State& state) { Open<UnlockWnd>(state); }
void SpecialPuzzleWindow(benchmark::State& state) { Open<SpecialPuzzleWnd>(state); }
void SpecialLevelWindow(benchmark::State& state)
{
    Open<SpecialLevelWnd>(state, [](SpecialLevelWnd& levels) { levels.ShowSeries(21, 2); });
}
void AnimalWindowOpen(benchmark::State& state) { Open<AnimalWindow>(state); }

void PictureThumbnail(benchmark::State& state)
{
    std::unique_ptr<engine::Texture> picture =
        engine::Texture::Load(std::string(PUZZLE_GEN_ASSETS_DIR) + "/imgs/dongwu1.jpg");
    for (auto _ : state)
        benchmark::DoNotOptimize(picture->ShrunkToFit(254, 300)); // an animal's entry, twice its size
}

BENCHMARK(PictureThumbnail)->Unit(benchmark::kMicrosecond);
BENCHMARK(SettingWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(LanguageWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(PauseWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThemeWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThemeNotice)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChallengeWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(UnlockNotice)->Unit(benchmark::kMicrosecond);
BENCHMARK(SpecialPuzzleWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(SpecialLevelWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(AnimalWindowOpen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

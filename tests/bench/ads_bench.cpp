// The ads layer on the main thread: one frame of the game with a bottom
// banner and a full-screen house ad on screen (the window framework's tick,
// the ad's countdown, the banners' places, tweens, and the draw list, with
// the real text rasterizer), and putting a house ad on screen (building its
// window). Text is rasterised as the game does it; nothing is drawn to pixels.

#include "engine/render/DrawList.h"
#include "engine/text/FontTextRasterizer.h"
#include "game/ads/HouseAdPresenter.h"
#include "game/config/LanguageMgr.h"

#include "game/ui/support/GameUiRun.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

SimulatedAdSettings Settings()
{
    SimulatedAdSettings settings;
    settings.interstitialCloseSeconds = 3.0;
    return settings;
}

struct AdScreen {
    AdScreen() : run(&text)
    {
        LanguageMgr::SetLanguage("English");
        presenter = std::make_unique<HouseAdPresenter>(Settings());
        const int banner = presenter->AddBanner();
        presenter->ShowBanner(banner, BannerPosition::Bottom, BannerSize::Adaptive, HouseAd::Themes);
    }
    // One frame as the game runs it: the host (the windows' ticks), the
    // banners' places, the UI root, the draw list.
    void Frame()
    {
        run.Frame(16);
        presenter->Arrange();
        run.root->BuildDrawList(list);
        run.root->ClearDirty();
    }

    engine::FontTextRasterizer text;
    uirun::WindowRun run;
    std::unique_ptr<HouseAdPresenter> presenter;
    engine::DrawList list;
};

void BM_FrameWithABannerAndAFullScreenAd(benchmark::State& state)
{
    AdScreen screen;
    screen.presenter->ShowFullScreen(AdFormat::Interstitial, HouseAd::SpecialSeries, nullptr);
    for (int i = 0; i < 60; ++i)
        screen.Frame(); // opened, texts laid out, pictures decoded
    if (WindowMgr::Current()->Windows().size() != 1 || !screen.presenter->Banners().Layer()->GetChild("HouseBanner"))
        state.SkipWithError("the ad or the banner is not on screen");
    for (auto _ : state) {
        screen.Frame();
        benchmark::DoNotOptimize(screen.list);
    }
}
BENCHMARK(BM_FrameWithABannerAndAFullScreenAd)->Unit(benchmark::kMicrosecond);

void BM_PutAHouseAdOnScreen(benchmark::State& state)
{
    AdScreen screen;
    // The first one reads the package and decodes the picture: not measured.
    screen.presenter->ShowFullScreen(AdFormat::Rewarded, HouseAd::Themes, nullptr);
    screen.Frame();
    WindowMgr::Current()->Windows().back()->Close();
    for (int i = 0; i < 30; ++i)
        screen.Frame();
    for (auto _ : state) {
        screen.presenter->ShowFullScreen(AdFormat::Rewarded, HouseAd::Themes, nullptr);
        screen.Frame();
        state.PauseTiming();
        WindowMgr::Current()->Windows().back()->Close();
        for (int i = 0; i < 30; ++i)
            screen.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PutAHouseAdOnScreen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

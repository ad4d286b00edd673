// puzzle: reads the command line, picks the window or the headless backend,
// opens the save, starts one GameSession and runs the frame loop; at exit it
// writes the screenshot and prints the figures that were asked for.

#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/FrameLoop.h"
#include "app/GameSession.h"
#include "app/HeadlessBackend.h"
#include "app/RunStats.h"
#include "app/SaveOpener.h"
#include "app/StopSignal.h"
#include "app/WindowBackend.h"

#include "engine/audio/BackgroundOpenedAudio.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/kv/SqliteStore.h"
#include "engine/render/Renderer.h"
#include "game/social/ServicesEndpoint.h"
#include "game/ads/VtUtilsAds.h"

#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

std::unique_ptr<Backend> OpenBackend(const AppOptions& options)
{
    if (options.headless) {
        if (options.width > 0)
            return HeadlessBackend::Create(options.startTime, options.width, options.height);
        return HeadlessBackend::Create(options.startTime);
    }
    std::string error;
    auto window = WindowBackend::Open(options.drawing, error);
    if (!window)
        std::fprintf(stderr, "%s\n", error.c_str());
    return window;
}

// Pictures come and go by the megabyte (a window frees the CPU copy of each
// one it has drawn). glibc would serve blocks of that size from its heaps
// after the first few are freed, where they stay resident: blocks from 64 KB
// up come straight from the system and go back to it, and the worker threads
// share two heaps instead of one each.
void KeepFreedPicturesOut()
{
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    mallopt(M_ARENA_MAX, 2);
}

std::unique_ptr<engine::AudioBackend> OpenAudio(bool headless)
{
    if (headless)
        return std::make_unique<engine::SilentAudio>();
    // The device opens while the first frames are drawn (see BackgroundOpenedAudio).
    return std::make_unique<engine::BackgroundOpenedAudio>([] { return engine::MixerAudio::Open(); });
}

std::vector<std::string> ResourceRoots(const AppOptions& options)
{
    if (!options.assetsDir.empty())
        return {options.assetsDir};
    return {PUZZLE_ASSETS_DIR, PUZZLE_GEN_ASSETS_DIR};
}

std::uint64_t SeedOf(const AppOptions& options)
{
    if (options.seed)
        return *options.seed;
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// One line on stdout, at once: a run killed later keeps it.
void PrintLine(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// The autoplayer's last word: a summary line, or why it stopped short.
int AutoplayOutcome(const AutoPlayer& autoplay)
{
    if (autoplay.Failed()) {
        std::fprintf(stderr, "puzzle: autoplay failed: %s\n", autoplay.Error().c_str());
        return ExitFailure;
    }
    if (!autoplay.Done()) {
        std::fprintf(stderr, "puzzle: autoplay stopped after %zu levels, before it was done\n",
                     autoplay.Reports().size());
        return ExitFailure;
    }
    std::uint64_t frames = 0;
    std::int64_t ms = 0;
    for (const LevelReport& level : autoplay.Reports()) {
        frames += level.frames;
        ms += level.ms;
    }
    std::printf("autoplay done: levels %zu frames %llu ms %lld\n", autoplay.Reports().size(),
                static_cast<unsigned long long>(frames), static_cast<long long>(ms));
    return ExitOk;
}

int Play(const AppOptions& options)
{
    // A window is where memory counts; headless, the system calls would cost start-up time for little.
    if (!options.headless)
        KeepFreedPicturesOut();
    std::unique_ptr<Backend> backend = OpenBackend(options);
    if (!backend)
        return ExitFailure;

    const std::string dataDir = DataFolder::Resolve(options.dataDir);
    if (dataDir.empty()) {
        std::fprintf(stderr, "puzzle: no data folder (HOME is not set); pass --data-dir DIR\n");
        return ExitFailure;
    }
    if (!DataFolder::Create(dataDir))
        return ExitFailure;

    engine::SqliteStore store;
    const std::string savePath = DataFolder::SaveFile(dataDir);
    if (!SaveOpener::Open(store, savePath)) {
        std::fprintf(stderr, "puzzle: cannot open the save file %s; pass --data-dir DIR\n", savePath.c_str());
        return ExitFailure;
    }
    std::unique_ptr<engine::AudioBackend> audio = OpenAudio(options.headless);
    std::optional<ServicesEndpoint> services;
    if (!options.servicesUrl.empty())
        services.emplace(options.servicesUrl);

    GameSession session(SessionSetup{
        .clock = backend->GetClock(),
        .store = store,
        .renderer = backend->GetRenderer(),
        .audio = *audio,
        .system = backend->System(),
        .seed = SeedOf(options),
        .assetRoots = ResourceRoots(options),
        .streamingAssetsDir = options.assetsDir.empty() ? PUZZLE_GEN_ASSETS_DIR : options.assetsDir,
        .dataDir = dataDir,
        .raster = options.headless ? FrameStep::Raster::WhenRead : FrameStep::Raster::EveryFrame,
    });

    std::unique_ptr<AutoPlayer> autoplay;
    if (options.autoplayLevels)
        autoplay = std::make_unique<AutoPlayer>(session, AutoPlayer::Setup{
            .levels = *options.autoplayLevels,
            .screenshotDir = options.screenshotDir,
            .onLevel = PrintLine,
            .onBoard = options.logBoard ? AutoPlayer::LineSink(PrintLine) : AutoPlayer::LineSink(),
        });

    StopSignal::Install();
    RunStats stats;
    FrameLoop loop(session.Frames(), &session.Input(), *backend,
                   [&] { return StopSignal::Raised() || (autoplay && autoplay->Finished()); });
    loop.SetObserver([&] {
        stats.AfterFrame(session.Frames().FramesDrawn(), session.IsInteractive(), session.IsPlayable());
        if (autoplay)
            autoplay->AfterFrame();
    });
    loop.Run({options.frames, options.quitAfterSeconds});

    int exitCode = autoplay ? AutoplayOutcome(*autoplay) : ExitOk;
    if (!options.screenshotFile.empty() && !session.Screenshot(options.screenshotFile)) {
        std::fprintf(stderr, "puzzle: cannot write the screenshot %s\n", options.screenshotFile.c_str());
        exitCode = ExitFailure;
    }
    if (options.stats) {
        const AdsFrameTimer* ads = VtUtilsAds::Timer();
        std::printf("%s\n", stats.Line(session.Frames().FramesRun(), session.Frames().FramesDrawn(),
                                       ads ? ads->LongestMs() : 0.0).c_str());
    }
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    const CommandLine::Result parsed = CommandLine::Parse(argc, argv);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "puzzle: %s (see puzzle --help)\n", parsed.error.c_str());
        return ExitUsage;
    }
    if (parsed.options.showHelp) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return ExitOk;
    }
    if (parsed.options.showVersion) {
        std::printf("puzzle %s\n", PUZZLE_VERSION);
        return ExitOk;
    }
    return Play(parsed.options);
}

// puzzle: reads the command line, picks the window or the headless backend,
// opens the save, builds the host object "main" and runs the frame loop.

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/FrameLoop.h"
#include "app/HeadlessBackend.h"
#include "app/StopSignal.h"
#include "app/WindowBackend.h"

#include "engine/core/HostObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/kv/SqliteStore.h"
#include "engine/res/Resources.h"
#include "game/core/MainScript.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

std::unique_ptr<Backend> OpenBackend(bool headless)
{
    if (headless)
        return std::make_unique<HeadlessBackend>();
    std::string error;
    auto window = WindowBackend::Open(error);
    if (!window)
        std::fprintf(stderr, "%s\n", error.c_str());
    return window;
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

int Play(const AppOptions& options)
{
    std::unique_ptr<Backend> backend = OpenBackend(options.headless);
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
    if (!store.Open(savePath)) {
        std::fprintf(stderr, "puzzle: cannot open the save file %s; pass --data-dir DIR\n", savePath.c_str());
        return ExitFailure;
    }
    engine::Random random(SeedOf(options));
    engine::Resources resources(ResourceRoots(options));
    engine::Runtime runtime(backend->GetClock(), random, store, resources);
    engine::HostObject host(MainScript::HostName, runtime);
    // The game reads the screen size from the backend when it asks for it.
    host.AddComponent(std::make_unique<MainScript>([&backend] {
        const PixelSize size = backend->Size();
        return ScreenPixels{size.width, size.height};
    }));

    StopSignal::Install();
    FrameLoop loop(runtime, host, *backend, &StopSignal::Raised);
    loop.Run({options.frames, options.quitAfterSeconds});
    return ExitOk;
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

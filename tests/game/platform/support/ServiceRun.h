#pragma once
// ServiceRun: a run for the game's outside services: the host object with the
// downloads (their services lane polled every frame), a data folder of the
// test's own, the bridge, the buffered preferences, and settings.json made by
// the test (the shipped one with the addresses given).
//
//   ServiceRun run({ { "logUploadUrl", server.Url("/log") } });
//   auto* logs = run.host.AddComponent(std::make_unique<LogCollect>());
//   run.FramesUntil([&] { return server.Count("/log") == 1; });

#include "engine/core/Log.h"
#include "engine/core/SystemServices.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/core/PoolManager.h"
#include "game/core/support/ComponentRun.h"
#include "game/platform/AppFolders.h"
#include "game/platform/DesktopUtils.h"
#include "game/platform/DownloadJson.h"
#include "support/ServiceServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>

namespace servicetest {

inline std::string MakeFolder(const std::string& folder)
{
    std::filesystem::create_directories(folder);
    return folder;
}

struct ServiceRun {
    explicit ServiceRun(const std::map<std::string, std::string>& settings = {})
    {
        run.resources.AddRoot(PUZZLE_ASSETS_DIR);
        run.resources.SetText("settings.json", Settings(settings));
        run.runtime.SetSystem(&system);
        downloads = run.host.AddComponent(std::make_unique<DownloadJson>());
        prefs = run.host.AddComponent(std::make_unique<PlayerPrefsMgr>());
        bridge = run.host.AddComponent(std::make_unique<DesktopUtils>(ScreenSizeSource {}));
    }

    // Frames of 16 ms until `done` holds, for at most 10 s of real time.
    bool FramesUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            run.Frame(16);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The test's folder; the data folder is its only child, so nothing may appear beside it.
    std::string root = ScratchFolder();
    std::string data = MakeFolder(root + "/data");
    AppFolders folders { PUZZLE_GEN_ASSETS_DIR, data };
    ComponentRun run;
    engine::RecordingSystemServices system;
    PoolManager pools;
    MessageDispatcher dispatcher;
    DownloadJson* downloads = nullptr;
    PlayerPrefsMgr* prefs = nullptr;
    DesktopUtils* bridge = nullptr;
};

} // namespace servicetest

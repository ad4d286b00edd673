#pragma once
// AppRoot: set up by MainScript. It adds the service components to the host
// object and then constructs the ModuleHost, which it owns with the run's
// state that is not a module: the object pools, the configuration and the
// progress store (all of them outlive every module that uses them).

#include "game/config/GameConfig.h"
#include "game/core/PoolManager.h"
#include "game/progress/GameParams.h"
#include "game/platform/SDKUtils.h"

#include <memory>

namespace engine {
class HostObject;
}
class ModuleHost;

class AppRoot {
public:
    AppRoot();
    ~AppRoot();
    AppRoot(const AppRoot&) = delete;
    AppRoot& operator=(const AppRoot&) = delete;

    // Adds DownloadJson, TimeMgr, PlayerPrefsMgr, SDKUtils, AnalyseUtils and
    // LogCollect to `host`, in that order, then builds the ModuleHost. Each added component has started when this returns.
    void SetUp(engine::HostObject& host, ScreenSizeSource screenSize);

    ModuleHost* GetModuleHost() const { return m_moduleHost.get(); }

private:
    PoolManager m_pools;
    GameConfig m_config;
    GameParams m_progress;
    std::unique_ptr<ModuleHost> m_moduleHost;
};

#include "game/AppRoot.h"

#include "engine/core/HostObject.h"
#include "game/GameModules.h"
#include "game/core/ModuleHost.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/core/TimeMgr.h"
#include "game/platform/AnalyseUtils.h"
#include "game/platform/DownloadJson.h"
#include "game/platform/LogCollect.h"

AppRoot::AppRoot() = default;

AppRoot::~AppRoot() = default;

void AppRoot::SetUp(engine::HostObject& host, ScreenSizeSource screenSize)
{
    // Downloads first: their callbacks run at the start of the frame.
    host.AddComponent(std::make_unique<DownloadJson>());
    // TimeMgr before the host: the module host registers its tick with it.
    host.AddComponent(std::make_unique<TimeMgr>());
    host.AddComponent(std::make_unique<PlayerPrefsMgr>());
    // The stepwise task scheduler joins here with the downloads.
    host.AddComponent(std::make_unique<SDKUtils>(std::move(screenSize)));
    host.AddComponent(std::make_unique<AnalyseUtils>());
    // Crash records and error reports; first of all it tells of a crash of the run before.
    host.AddComponent(std::make_unique<LogCollect>());
    m_moduleHost = std::make_unique<ModuleHost>(GameModules::FirstStage(), GameModules::SecondStage());
}

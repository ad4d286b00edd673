#pragma once
// RewardRun: one run of the game for the reward windows, on a save that the
// test owns, so a second RewardRun on the same store is "the next start".
//
// It has what the windows talk to: a stepped clock, both asset roots, a UI
// root of 720 x 1280 (pixels = design units) with the fake or a real text
// rasterizer, TimeMgr and PlayerPrefsMgr on the host object, and a module host
// whose first stage is the window framework and whose second stage is ShopMgr
// (coins), FlyItemMgr (the flights) and PendingRewardMgr. The progress store
// is loaded before the second stage, as PuzzleGame does at start-up. The
// message log joins last and records what the windows send.
//
// Frame(ms) moves the clock, runs the host object's frame (TimeMgr ticks the
// modules, PlayerPrefsMgr flushes) and the UI root's.
// Header-only, so the puzzle tests use it too.

#include "engine/core/Clock.h"
#include "engine/core/HostObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/kv/KeyValueStore.h"
#include "engine/res/Resources.h"
#include "engine/text/TextRasterizer.h"
#include "engine/ui/GRoot.h"
#include "engine/ui/UIContext.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/MessageSender.h"
#include "game/core/ModuleHost.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/core/PoolManager.h"
#include "game/core/ScreenInfo.h"
#include "game/core/TimeMgr.h"
#include "game/economy/ShopMgr.h"
#include "game/effects/FlyItemMgr.h"
#include "game/config/GameConfig.h"
#include "game/progress/GameParams.h"
#include "game/progress/PendingRewardMgr.h"
#include "game/ui/UtilsPkgLoader.h"
#include "game/ui/WindowMgr.h"
#include "game/ui/support/GameUiRun.h"
#include "support/UiQuery.h"

#include <memory>
#include <string>

namespace rewardrun {

template <class T>
ModuleHost::Entry Module(const char* name)
{
    return { name, [] { return std::unique_ptr<IModule>(std::make_unique<T>()); } };
}

class RewardRun {
public:
    explicit RewardRun(engine::KeyValueStore& save, engine::TextRasterizer* text = nullptr,
                       const std::string& language = "English")
        : store(save), m_text(text ? text : &m_fakeText)
    {
        resources.AddRoot(PUZZLE_ASSETS_DIR);
        resources.AddRoot(PUZZLE_GEN_ASSETS_DIR);
        ScreenInfo::SetScreenWidth(720);
        ScreenInfo::SetUsableHeight(1280);
        ScreenInfo::SetUsableCentre({ 360, 640 });
        store.SetString("lge", language);
        root = std::make_unique<engine::GRoot>(resources, m_text);
        runtime.SetUiRoot(root.get());
        runtime.SetText(m_text);
        runtime.BeginFrame();
        host->AddComponent(std::make_unique<TimeMgr>());
        prefs = host->AddComponent(std::make_unique<PlayerPrefsMgr>());
        modules = std::make_unique<ModuleHost>(
            ModuleHost::StageTable {
                Module<MessageDispatcher>("MessageDispatcher"),
                Module<WindowMgr>("WindowMgr"),
                Module<UtilsPkgLoader>("UtilsPkgLoader"),
            },
            ModuleHost::StageTable {
                Module<ShopMgr>("ShopMgr"),
                Module<FlyItemMgr>("FlyItemMgr"),
                Module<PendingRewardMgr>("PendingRewardMgr"),
            });
        GameParams::Init();
        MessageSender::Send<MessageId::InitModules>();
        log = std::make_unique<MessageRecorder>(&clock);
    }
    ~RewardRun()
    {
        log.reset();
        modules.reset();
        host.reset();
        root.reset();
    }

    void Frame(double ms = 16)
    {
        clock.AdvanceMs(ms);
        runtime.BeginFrame();
        host->Update(runtime.Frame().deltaTime);
        root->Update(runtime.Frame().deltaTime);
    }
    // Frames of 16 ms until at least `ms` have passed.
    void Run(double ms)
    {
        for (double passed = 0; passed < ms; passed += 16)
            Frame(16);
    }

    // Taps the centre of an object, in design units.
    engine::ClickReport Tap(const engine::GObject& object)
    {
        const engine::Vec2 at = ui_query::CentreOf(object);
        root->TouchBegin(at);
        return root->TouchEnd(at);
    }

    int Coins() const { return MessageSender::CoinCount(); }

    ScreenInfo screen;
    engine::SteppedClock clock;
    engine::Random random { 7 };
    engine::KeyValueStore& store;
    engine::Resources resources;
    engine::Runtime runtime { clock, random, store, resources };
    GameConfig config;
    GameParams progress;
    std::unique_ptr<engine::GRoot> root;
    std::unique_ptr<engine::HostObject> host = std::make_unique<engine::HostObject>("main", runtime);
    PlayerPrefsMgr* prefs = nullptr;
    PoolManager pools;
    std::unique_ptr<ModuleHost> modules;
    std::unique_ptr<MessageRecorder> log;

private:
    uirun::FakeText m_fakeText;
    engine::TextRasterizer* m_text;
};

} // namespace rewardrun

#pragma once
// TaskRun: one run of the task module with the modules that report to it as
// the game has them: the coins (ShopMgr), the social module (SocialMgr, on
// the desktop bridge with recorded system services) and the progress store.
// The task table and settings.json are the shipped ones unless a test puts a
// table of its own under "cfg/Task" before Start().
//
//   TaskRun game(&save, kNewYearsEve);
//   game.Start();                       // TaskMgr::Init: loading, the day, the login
//   game.Tick(61000);                   // module ticks of 16 ms; the clock moves with them
//   EXPECT_EQ(game.Progress(101), 1);

#include "engine/core/SystemServices.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/core/PoolManager.h"
#include "game/core/support/ComponentRun.h"
#include "game/economy/ShopMgr.h"
#include "game/platform/DesktopUtils.h"
#include "game/settings/SocialMgr.h"
#include "game/tasks/TaskData.h"
#include "game/tasks/TaskDataMgr.h"
#include "game/tasks/TaskMgr.h"

#include <memory>
#include <vector>

namespace taskrun {

constexpr double kNewYearsEve = 1767225540.0;     // 2025-12-31 23:59:00, day 365
constexpr double kJanuary10 = 1767225600.0 + 9 * 86400.0; // 2026-01-10 00:00, day 10
constexpr double kDay = 86400.0;

struct TaskRun {
    explicit TaskRun(engine::KeyValueStore* store = nullptr, double localEpoch = kJanuary10) : run(store)
    {
        run.clock.SetLocalEpochSeconds(localEpoch);
        run.resources.AddRoot(PUZZLE_ASSETS_DIR);
        run.runtime.SetSystem(&system);
        prefs = run.host.AddComponent(std::make_unique<PlayerPrefsMgr>());
        bridge = run.host.AddComponent(std::make_unique<DesktopUtils>(ScreenSizeSource {}));
    }

    void Start()
    {
        tasks.Init();
        shop.Init();
        social.Init();
    }

    // `ms` of running time, in the host's 16 ms steps.
    void Tick(int ms)
    {
        for (int passed = 0; passed < ms; passed += 16) {
            run.clock.AdvanceMs(16);
            tasks.Tick(16);
        }
    }

    // The saved list as the store has it now (after writing what is pending).
    std::string Saved()
    {
        prefs->FlushNow();
        return run.store.GetString(TaskDataMgr::SaveKey).value_or("");
    }

    const TaskData* Task(int id) const
    {
        for (const TaskData& task : tasks.Data()->Tasks()) {
            if (task._TaskID == id)
                return &task;
        }
        return nullptr;
    }
    int Progress(int id) const { return Task(id) ? Task(id)->_Progress : -1; }
    bool Claimed(int id) const { return Task(id) && Task(id)->_Claimed; }

    ComponentRun run;
    engine::RecordingSystemServices system;
    PoolManager pools;
    MessageDispatcher dispatcher;
    PlayerPrefsMgr* prefs = nullptr;
    DesktopUtils* bridge = nullptr;
    TaskMgr tasks;
    ShopMgr shop;
    SocialMgr social;
};

} // namespace taskrun

#pragma once
// ComponentRun: one run of the game for component tests: a stepped clock, a
// store (in memory unless one is given), a Runtime, the run's configuration
// and progress store, and the host object "main".
// Frame(ms) moves the clock and runs one frame as the frame loop does.

#include "engine/core/Clock.h"
#include "engine/core/HostObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/kv/MemoryStore.h"
#include "engine/res/Resources.h"
#include "game/config/GameConfig.h"
#include "game/progress/GameParams.h"

struct ComponentRun {
    // Stamps frame 0 at time 0, so that every Frame(ms) lasts exactly ms.
    explicit ComponentRun(engine::KeyValueStore* store = nullptr) : store(store ? *store : memoryStore)
    {
        runtime.BeginFrame();
    }

    void Frame(double ms)
    {
        clock.AdvanceMs(ms);
        runtime.BeginFrame();
        host.Update(runtime.Frame().deltaTime);
    }

    engine::SteppedClock clock;
    engine::Random random{1};
    engine::MemoryStore memoryStore;
    engine::KeyValueStore& store;
    engine::Resources resources;
    engine::Runtime runtime{clock, random, store, resources};
    GameConfig config;
    GameParams progress;
    engine::HostObject host{"main", runtime};
};

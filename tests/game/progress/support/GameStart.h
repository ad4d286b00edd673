#pragma once
// GameStart: one start of the game on a save (the preferences, the progress store).

#include "engine/kv/KeyValueStore.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/core/PoolManager.h"
#include "game/core/support/ComponentRun.h"
#include "game/progress/GameParams.h"

#include <memory>

namespace progress_test {

struct GameStart {
    explicit GameStart(engine::KeyValueStore& save) : run(&save)
    {
        run.host.AddComponent(std::make_unique<PlayerPrefsMgr>());
        GameParams::Init();
    }
    ComponentRun run;
    PoolManager pools;
};

} // namespace progress_test

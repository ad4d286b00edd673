#pragma once
// A run of the game with nothing but in-memory services, so table tests can
// put texts under "cfg/" and start a fresh run whenever they like.

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/kv/MemoryStore.h"
#include "engine/res/Resources.h"
#include "game/config/GameConfig.h"

#include <string>

struct ConfigTestRun {
    engine::SteppedClock clock;
    engine::Random random;
    engine::MemoryStore store;
    engine::Resources resources;
    engine::Runtime runtime { clock, random, store, resources };
    GameConfig config;

    void SetTable(const std::string& name, std::string text) { resources.SetText("cfg/" + name, std::move(text)); }
    int LoadCount(const std::string& name) const { return resources.LoadCount("cfg/" + name); }
};

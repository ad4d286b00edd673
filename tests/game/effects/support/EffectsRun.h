#pragma once
// EffectsRun: a run for effect tests: the shipped and generated assets, a UI
// root of 720 x 1280 set as the run's root, pools, a dispatcher and a module
// that records the sounds (PlaySound) and vibrations (Vibrate) the effects ask for.

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/config/GameConfig.h"
#include "engine/kv/MemoryStore.h"
#include "engine/res/Resources.h"
#include "engine/ui/GRoot.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/MessageModule.h"
#include "game/core/PoolManager.h"

#include "support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class EffectsRun : public ::testing::Test {
protected:
    EffectsRun();
    ~EffectsRun() override;

    // Advances the UI clock by `seconds` in 60 Hz frames.
    void StepUi(float seconds);
    // Writes the current frame as PNG under PUZZLE_TEST_OUTPUT_DIR/effects/; false when it cannot.
    bool Screenshot(const std::string& name, engine::Color clear = { 46, 86, 140, 255 });
    static bool GeneratedArtPresent();
    // The sounds asked for, in order.
    std::vector<std::string> Sounds() const
    {
        std::vector<std::string> names;
        for (const Seen& seen : m_requests.Of(MessageId::PlaySound))
            names.push_back(seen.text);
        return names;
    }

    engine::SteppedClock m_clock;
    engine::Random m_random { 5 };
    engine::MemoryStore m_store;
    engine::Resources m_resources { { PUZZLE_ASSETS_DIR, PUZZLE_GEN_ASSETS_DIR } };
    engine::Runtime m_runtime { m_clock, m_random, m_store, m_resources };
    GameConfig m_config;
    PoolManager m_pools;
    std::unique_ptr<engine::GRoot> m_root;
    MessageDispatcher m_dispatcher;
    MessageRecorder m_requests; // the sounds and vibrations the effects ask for
};

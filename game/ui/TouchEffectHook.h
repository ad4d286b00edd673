#pragma once
// TouchEffectHook: where the window manager starts the small effect under
// every click. The effect lives with the other effects, which register it
// here (Set); the window manager only calls Play, so this folder needs
// nothing of theirs. With nothing registered, Play does nothing.
//
// State is per run (made again when a new engine::Runtime starts), so a
// registration never outlives the run that made it.

#include "engine/core/Geometry.h"

#include <functional>

class TouchEffectHook {
public:
    // Receives the click position in UI units of the root.
    using Effect = std::function<void(engine::Vec2)>;

    static void Set(Effect effect);
    static void Clear();
    static bool IsSet();
    static void Play(engine::Vec2 position);

private:
    Effect m_effect;
};

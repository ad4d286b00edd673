#pragma once
// TouchEffectHook: where the window manager starts the small effect under
// every click. The effect lives with the other effects, which register it
// here (Set); the window manager only calls Play, so this folder needs
// nothing of theirs. With nothing registered, Play does nothing.
//
// The window manager owns the run's hook (ScopedCurrent), so a registration
// never outlives the run that made it; without one Set does nothing.

#include "engine/core/Geometry.h"
#include "engine/core/ScopedCurrent.h"

#include <functional>

class TouchEffectHook : public engine::ScopedCurrent<TouchEffectHook> {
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

#include "game/ui/TouchEffectHook.h"

#include "game/config/PerRunInstance.h"

namespace {
PerRunInstance<TouchEffectHook> g_hook;
}

void TouchEffectHook::Set(Effect effect) { g_hook.Get().m_effect = std::move(effect); }

void TouchEffectHook::Clear() { g_hook.Get().m_effect = nullptr; }

bool TouchEffectHook::IsSet() { return static_cast<bool>(g_hook.Get().m_effect); }

void TouchEffectHook::Play(engine::Vec2 position)
{
    // A copy: the effect may register another one while it runs.
    Effect effect = g_hook.Get().m_effect;
    if (effect)
        effect(position);
}

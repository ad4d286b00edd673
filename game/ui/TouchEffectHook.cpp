#include "game/ui/TouchEffectHook.h"

void TouchEffectHook::Set(Effect effect)
{
    if (TouchEffectHook* hook = Current())
        hook->m_effect = std::move(effect);
}

void TouchEffectHook::Clear() { Set(nullptr); }

bool TouchEffectHook::IsSet() { return Current() && Current()->m_effect; }

void TouchEffectHook::Play(engine::Vec2 position)
{
    // A copy: the effect may register another one while it runs.
    Effect effect = Current() ? Current()->m_effect : nullptr;
    if (effect)
        effect(position);
}

/*
 * Schedules an effect's return through an object shared with the delayed call. If the call runs,
 * the effect goes to its pool; if it is dropped unrun, the object's destructor destroys the
 * effect.
 */
#include "game/effects/PoolReturnTimer.h"

#include "engine/ui/Timers.h"
#include "game/core/IPoolable.h"
#include "game/core/PoolManager.h"

#include <memory>

namespace {

// Held by the delayed call; whoever lets go of it last decides the effect's fate.
class PendingReturn {
public:
    explicit PendingReturn(IPoolable* effect) : m_effect(effect) {}
    ~PendingReturn()
    {
        if (m_effect)
            m_effect->Destroy();
    }
    PendingReturn(const PendingReturn&) = delete;
    PendingReturn& operator=(const PendingReturn&) = delete;

    void Return()
    {
        IPoolable* effect = m_effect;
        // Cleared before the release, so the destructor does not also destroy an effect that is
        // back in its pool.
        m_effect = nullptr;
        PoolManager::Release(effect);
    }

private:
    IPoolable* m_effect;
};

} // namespace

void PoolReturnTimer::After(float seconds, IPoolable* effect)
{
    // Shared, so copies of the callback refer to one pending return.
    auto pending = std::make_shared<PendingReturn>(effect);
    engine::Timers::CallLater(seconds, [pending] { pending->Return(); });
}

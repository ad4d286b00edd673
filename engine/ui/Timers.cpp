/*
 * Schedules one-shot callbacks as tweens: the tween's id is the handle, so Cancel kills that tween
 * without completing it, and a call is pending while its tween can be found.
 */
#include "engine/ui/Timers.h"

#include "engine/ui/GTween.h"
#include "engine/ui/GTweener.h"

namespace engine {

std::uint64_t Timers::CallLater(float seconds, std::function<void()> fn, GObject* owner)
{
    GTweener* call = GTween::DelayedCall(seconds)->OnComplete(std::move(fn));
    if (owner)
        call->SetOwner(owner);
    return call->Id();
}

void Timers::Cancel(std::uint64_t id) { GTween::Kill(id, false); }

bool Timers::IsPending(std::uint64_t id) { return GTween::Find(id) != nullptr; }

} // namespace engine

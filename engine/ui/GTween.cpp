/*
 * Forwards static calls to the tween store of the current UI context, looked up anew on each call.
 * Creating a tween always returns something to chain on, falling back to a detached store, while
 * finding, querying and killing quietly do nothing when there is no context.
 */
#include "engine/ui/GTween.h"

#include "engine/core/Log.h"
#include "engine/ui/GTweener.h"
#include "engine/ui/TweenManager.h"
#include "engine/ui/UIContext.h"

namespace engine {

TweenManager& GTween::CurrentTweens()
{
    if (UIContext* context = UIContext::Current())
        return context->Tweens();
    // A tween made with no UI context never runs; this keeps the caller's chain valid.
    Log::Error("GTween used with no UI context: create the GRoot first");
    static TweenManager detached;
    return detached;
}

GTweener* GTween::To(float start, float end, float duration) { return CurrentTweens().Create(start, end, duration); }

GTweener* GTween::To(Vec2 start, Vec2 end, float duration) { return CurrentTweens().Create(start, end, duration); }

// A zero-length tween completes on the first advance that reaches its delay: with delay 0.5 and
// steps of 0.2, on the third, at 0.6.
GTweener* GTween::DelayedCall(float delay)
{
    return CurrentTweens().Create({}, {}, 0.0f)->SetDelay(delay);
}

GTweener* GTween::Ticker() { return CurrentTweens().CreateTicker(); }

GTweener* GTween::Find(std::uint64_t id)
{
    UIContext* context = UIContext::Current();
    return context ? context->Tweens().Find(id) : nullptr;
}

// An id whose tween is no longer found is ignored, so callers may keep ids and kill late.
void GTween::Kill(std::uint64_t id, bool complete)
{
    if (GTweener* tweener = Find(id))
        tweener->Kill(complete);
}

bool GTween::IsTweening(const GObject* target)
{
    UIContext* context = UIContext::Current();
    return context && context->Tweens().IsTweening(target);
}

void GTween::Kill(const GObject* target, bool complete)
{
    if (UIContext* context = UIContext::Current())
        context->Tweens().Kill(target, complete);
}

} // namespace engine

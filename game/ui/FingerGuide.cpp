/*
 * Plays the guide hand's taps and drags as a chain of asynchronous steps. OnTouch glides the hand
 * to the start through PressAt, AfterPress shows the ring, and NextTap runs the callback and calls
 * OnTouch again with one tap fewer. A drag is a single tap whose callback slides the hand to the
 * end and then asks for the next cycle. The chain carries its remaining count and generation in
 * the captured values, while the stop flag and the current generation live in the guide.
 */
#include "game/ui/FingerGuide.h"

#include "engine/core/Runtime.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GRoot.h"
#include "engine/ui/GTween.h"
#include "engine/ui/GTweener.h"
#include "engine/ui/Timers.h"
#include "engine/ui/Transition.h"
#include "engine/ui/UIPackage.h"
#include "game/ui/UIUtils.h"

#include <memory>

namespace {

engine::GComponent* AsComponent(const engine::GObjectRef& ref)
{
    engine::GObject* object = ref.Get();
    return object ? object->AsComponent() : nullptr;
}

engine::GRoot* Root()
{
    engine::Runtime* run = engine::Runtime::Current();
    return run ? run->UiRoot() : nullptr;
}

// A part of the guide on the root, above everything, never catching a touch.
engine::GObjectRef AddToRoot(const char* component)
{
    // Without a root the new component is simply destroyed with its unique_ptr, and the empty
    // reference lets a later call try again.
    engine::GRoot* root = Root();
    std::unique_ptr<engine::GComponent> made = engine::UIPackage::CreateObject("UtilsPkg", component);
    if (!root || !made)
        return {};
    made->SetTouchable(false);
    UIUtils::SetRenderLayer(made.get(), FingerGuide::RenderLayer);
    return root->AddChild(std::move(made))->WeakRef();
}

void BringToTop(engine::GObject* object)
{
    // The last child is drawn over its siblings. A null object or one without a parent is left as
    // it is.
    if (engine::GComponent* parent = object ? object->Parent() : nullptr)
        parent->SetChildIndex(object, parent->NumChildren() - 1);
}

const char* PressName(int dianjiType)
{
    return dianjiType == 1 ? "play1" : dianjiType == 2 ? "play2" : "play3";
}

} // namespace

// With no current guide these give null, null, 0 and true, so a caller need not check for one.
engine::GComponent* FingerGuide::_Hand() { return Current() ? AsComponent(Current()->m_hand) : nullptr; }
engine::GComponent* FingerGuide::_Ring() { return Current() ? AsComponent(Current()->m_ring) : nullptr; }
int FingerGuide::_Generation() { return Current() ? Current()->m_generation : 0; }
bool FingerGuide::_Stopped() { return Current() ? Current()->m_stopped : true; }

void FingerGuide::EnsureParts()
{
    if (!m_ring) {
        m_ring = AddToRoot("fasan");
        // The ring waits off screen until ShowRing places it. The hand needs no such step here, as
        // OnTouch positions it.
        if (engine::GObject* ring = m_ring.Get())
            ring->SetPosition(RingPark);
    }
    if (!m_hand)
        m_hand = AddToRoot("Guide");
}

void FingerGuide::OnTouch(engine::Vec2 start, Callback callback, int _PlayCount, int _DianjiType)
{
    FingerGuide* guide = Current();
    // A count of 0 is how a chain ends: NextTap calls back with one less each time, so a count of
    // 3 runs the callback three times and the fourth call stops here, before it touches the stop
    // flag.
    if (!guide || _PlayCount <= 0)
        return;
    guide->m_stopped = false;
    guide->EnsureParts();
    BringToTop(guide->m_ring.Get());
    engine::GComponent* hand = AsComponent(guide->m_hand);
    if (!hand)
        return;
    // Raised after the ring, so the hand starts the tap above it.
    BringToTop(hand);
    // Never placed, or parked by HideHand: appear at the start instead of flying in.
    if (hand->X() < 1.0f)
        hand->SetPosition(start);
    PressAt(start, std::move(callback), _PlayCount, _DianjiType, guide->m_generation);
}

// The steps below run from tween and transition completions; they reach the
// guide through Current() rather than a captured pointer, so a completion
// that outlives its guide (or its run) finds none, or a newer one, and stops.
bool FingerGuide::IsCurrent(int generation) { return Current() && Current()->m_generation == generation; }

void FingerGuide::PressAt(engine::Vec2 start, Callback callback, int playCount, int dianjiType, int generation)
{
    // The hand must exist at this point, which OnTouch has checked. Once the glide is over it is
    // looked up again, because it may have gone in the meantime.
    _Hand()->TweenMove(start, GlideSeconds)->OnComplete([start, callback, playCount, dianjiType, generation] {
        engine::GComponent* hand = _Hand();
        if (!hand || !IsCurrent(generation))
            return;
        engine::Transition* press = hand->GetTransition(PressName(dianjiType));
        // A hand without this transition skips the press, but the ring, the callback and the
        // remaining taps still follow.
        if (!press) {
            AfterPress(start, callback, playCount, dianjiType, generation);
            return;
        }
        press->Play([start, callback, playCount, dianjiType, generation] {
            AfterPress(start, callback, playCount, dianjiType, generation);
        });
    });
}

void FingerGuide::AfterPress(engine::Vec2 start, Callback callback, int playCount, int dianjiType, int generation)
{
    if (!IsCurrent(generation))
        return;
    ShowRing(start);
    // Types 1 and 2 go on at once; any other type leaves the ring 0.2 seconds before the callback
    // runs.
    if (dianjiType == 1 || dianjiType == 2) {
        NextTap(start, callback, playCount, generation);
        return;
    }
    engine::Timers::CallLater(RingPauseSeconds, [start, callback, playCount, generation] {
        NextTap(start, callback, playCount, generation);
    }, _Hand());
}

void FingerGuide::NextTap(engine::Vec2 start, const Callback& callback, int playCount, int generation)
{
    if (!IsCurrent(generation))
        return;
    if (callback)
        callback();
    // The callback may have hidden the hand; the next tap then finds a new generation.
    if (!IsCurrent(generation))
        return;
    OnTouch(start, callback, playCount - 1, 1);
}

void FingerGuide::OnTouchMove(engine::Vec2 start, engine::Vec2 end, float duration, int count, bool force,
                              int dianji_type)
{
    FingerGuide* guide = Current();
    if (!guide)
        return;
    // Later cycles come in with force false, so a HideHand during the slide ends the drag here.
    // With a count of 2 the cycles run with 2 and 1, and the call with 0 returns.
    if (count <= 0 || (guide->m_stopped && !force))
        return;
    // The play count of 1 makes this one tap: after the callback has started the slide, NextTap
    // calls OnTouch with 0, which does nothing and leaves the slide running.
    OnTouch(start, [start, end, duration, count, dianji_type] {
        engine::GComponent* hand = _Hand();
        if (!hand)
            return;
        hand->TweenMove(end, duration)->OnComplete([start, end, duration, count, dianji_type] {
            OnTouchMove(start, end, duration, count - 1, false, dianji_type);
        });
    }, 1, dianji_type);
}

void FingerGuide::ShowRing(engine::Vec2 p)
{
    FingerGuide* guide = Current();
    if (!guide)
        return;
    guide->EnsureParts();
    engine::GComponent* ring = AsComponent(guide->m_ring);
    if (!ring)
        return;
    ring->SetPosition(p);
    engine::Transition* show = ring->GetTransition("show");
    // A ring still playing is moved to the new point but not started over.
    if (show && !show->IsPlaying()) {
        BringToTop(ring);
        show->Play();
    }
}

void FingerGuide::HideHand()
{
    FingerGuide* guide = Current();
    if (!guide)
        return;
    // The flag and the generation change first, so they hold even when there is no hand, and a
    // completion that runs during the calls below already finds itself out of date.
    guide->m_stopped = true;
    ++guide->m_generation;
    engine::GComponent* hand = AsComponent(guide->m_hand);
    if (!hand)
        return;
    // The tween is ended before the hand is parked, as a running one would move it back.
    engine::GTween::Kill(hand, false);
    hand->SetPosition(HandPark);
    for (const char* name : { "play1", "play3" }) {
        if (engine::Transition* press = hand->GetTransition(name))
            press->Stop();
    }
}

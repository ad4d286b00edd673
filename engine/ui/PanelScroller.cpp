/*
 * Scrolls a content object under a viewport by touch. The viewport's listeners feed DragScroll:
 * begin stops a running glide and starts the drag, move applies the offset it returns, and end may
 * start a glide tween. The offset is not stored but read back from the content's y, so drags,
 * glides and direct ScrollTo calls all work on the same value.
 */
#include "engine/ui/PanelScroller.h"

#include "engine/ui/DragScroll.h"
#include "engine/ui/EventContext.h"
#include "engine/ui/GObject.h"
#include "engine/ui/GObjectRef.h"

#include <cstdint>
#include "engine/ui/GTweener.h"
#include "engine/ui/TweenManager.h"
#include "engine/ui/UIContext.h"

#include <algorithm>

namespace engine {

struct PanelScroller::State {
    GObjectRef viewport;
    GObjectRef content;
    DragScroll drag;
    std::uint64_t glide = 0;

    // Measured on each call, so a resize of either object counts at once: content 1500 tall in a
    // viewport of 1000 gives 500, and content shorter than the viewport gives 0.
    float MaxScroll() const
    {
        GObject* view = viewport.Get();
        GObject* tall = content.Get();
        return view && tall ? std::max(0.0f, tall->Height() - view->Height()) : 0.0f;
    }
    float ScrollY() const
    {
        GObject* tall = content.Get();
        return tall ? -tall->Y() : 0.0f;
    }
    void ScrollTo(float y)
    {
        // With a range of 500, y = 620 puts the content at -500 and y = -40 puts it at 0.
        if (GObject* tall = content.Get())
            tall->SetY(-std::clamp(y, 0.0f, MaxScroll()));
    }
    double Now() const
    {
        GObject* view = viewport.Get();
        return view && view->Context() ? view->Context()->Time() : 0.0;
    }
    void StopGlide()
    {
        // The id may belong to a glide that has already ended; ids are not reused, so the kill
        // then finds nothing.
        if (GObject* view = viewport.Get(); view && glide != 0)
            view->Tweens().Kill(glide, false);
        glide = 0;
    }
    void GlideTo(float target, const std::weak_ptr<State>& weak)
    {
        GObject* view = viewport.Get();
        if (!view)
            return;
        GTweener* tween = view->Tweens().Create(ScrollY(), target, DragScroll::FlingSeconds)->SetEase(EaseType::CubicOut);
        // Each step passes through ScrollTo, so the glide is held to the range of that moment even
        // if the sizes change on the way.
        tween->SetOwner(view)->OnUpdate([weak](GTweener& t) {
            if (auto state = weak.lock())
                state->ScrollTo(t.Value());
        });
        glide = tween->Id();
    }
};

PanelScroller::PanelScroller(GObject& viewport, GObject& content) : m_state(std::make_shared<State>())
{
    m_state->viewport = viewport.WeakRef();
    m_state->content = content.WeakRef();
    std::weak_ptr<State> weak = m_state;
    viewport.OnTouchBegin().Add([weak](EventContext& event) {
        if (auto state = weak.lock()) {
            // The glide has to stop before the offset is read, or it would go on moving the
            // content against the finger.
            state->StopGlide();
            state->drag.Begin(event, state->ScrollY(), state->Now());
        }
    });
    viewport.OnTouchMove().Add([weak](EventContext& event) {
        if (auto state = weak.lock()) {
            if (const std::optional<float> scroll = state->drag.Move(event, state->Now()))
                state->ScrollTo(*scroll);
        }
    });
    viewport.OnTouchEnd().Add([weak](EventContext&) {
        if (auto state = weak.lock()) {
            if (const std::optional<float> fling = state->drag.End(state->ScrollY(), state->MaxScroll(), state->Now()))
                state->GlideTo(*fling, weak);
        }
    });
}

void PanelScroller::ScrollTo(float y) { m_state->ScrollTo(y); }

float PanelScroller::ScrollY() const { return m_state->ScrollY(); }

float PanelScroller::MaxScroll() const { return m_state->MaxScroll(); }

} // namespace engine

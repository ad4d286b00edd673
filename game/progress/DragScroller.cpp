#include "game/progress/DragScroller.h"

#include "engine/ui/EventContext.h"
#include "engine/ui/GObject.h"
#include "engine/ui/GObjectRef.h"

#include <algorithm>
#include <cmath>

struct DragScroller::State {
    engine::GObjectRef viewport;
    engine::GObjectRef content;
    engine::Vec2 touchStart;
    float scrollAtTouch = 0.0f;
    bool dragging = false;

    float MaxScroll() const
    {
        engine::GObject* view = viewport.Get();
        engine::GObject* tall = content.Get();
        return view && tall ? std::max(0.0f, tall->Height() - view->Height()) : 0.0f;
    }
    float ScrollY() const
    {
        engine::GObject* tall = content.Get();
        return tall ? -tall->Y() : 0.0f;
    }
    void ScrollTo(float y)
    {
        if (engine::GObject* tall = content.Get())
            tall->SetY(-std::clamp(y, 0.0f, MaxScroll()));
    }
};

DragScroller::DragScroller(engine::GObject& viewport, engine::GObject& content) : m_state(std::make_shared<State>())
{
    m_state->viewport = viewport.WeakRef();
    m_state->content = content.WeakRef();
    std::weak_ptr<State> weak = m_state;
    viewport.OnTouchBegin().Add([weak](engine::EventContext& event) {
        if (auto state = weak.lock()) {
            state->touchStart = event.position;
            state->scrollAtTouch = state->ScrollY();
            state->dragging = false;
        }
    });
    viewport.OnTouchMove().Add([weak](engine::EventContext& event) {
        auto state = weak.lock();
        if (!state)
            return;
        const float moved = event.position.y - state->touchStart.y;
        if (!state->dragging && std::fabs(moved) < DragThreshold)
            return;
        state->dragging = true;
        event.CancelClick();
        state->ScrollTo(state->scrollAtTouch - moved);
    });
}

void DragScroller::ScrollTo(float y) { m_state->ScrollTo(y); }

float DragScroller::ScrollY() const { return m_state->ScrollY(); }

float DragScroller::MaxScroll() const { return m_state->MaxScroll(); }

/*
 * Follows one finger from Begin through Move to End, turning its path into scroll positions. The
 * drag position comes from the total distance since the touch, while a smoothed velocity is kept
 * separately for the fling.
 */
#include "engine/ui/DragScroll.h"

#include "engine/ui/EventContext.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kFlingReach = 0.35f;       // how far a fling carries: velocity x this
constexpr float kMinFlingSpeed = 50.0f;    // design units per second
constexpr double kStillBeforeRelease = 0.1; // a finger resting this long before lifting flings nothing

} // namespace

void DragScroll::Begin(const EventContext& context, float scroll, double now)
{
    m_touching = true;
    m_dragging = false;
    m_touchStartY = m_lastTouchY = context.position.y;
    m_scrollAtTouch = scroll;
    m_lastTouchTime = now;
    m_velocity = 0.0f;
}

std::optional<float> DragScroll::Move(EventContext& context, double now)
{
    if (!m_touching)
        return std::nullopt;
    const float dy = context.position.y - m_touchStartY;
    if (!m_dragging && std::fabs(dy) > kTouchSlop) {
        m_dragging = true;
        context.CancelClick();
    }
    if (!m_dragging)
        return std::nullopt;
    const double dt = now - m_lastTouchTime;
    // Two events with the same time would divide by zero; the stored position then stays too, so
    // the next speed covers the whole distance.
    if (dt > 0.0) {
        const float speed = -(context.position.y - m_lastTouchY) / static_cast<float>(dt);
        m_velocity = m_velocity * 0.3f + speed * 0.7f;
        m_lastTouchY = context.position.y;
        m_lastTouchTime = now;
    }
    return m_scrollAtTouch - dy;
}

std::optional<float> DragScroll::End(float scroll, float maxScroll, double now)
{
    // Must be read before m_dragging is cleared.
    const bool flung = m_dragging && now - m_lastTouchTime <= kStillBeforeRelease;
    m_touching = false;
    m_dragging = false;
    if (!flung || std::fabs(m_velocity) < kMinFlingSpeed)
        return std::nullopt;
    // At scroll 100 and velocity 1000 the fling aims for 450; with maxScroll 400 it stops at 400.
    const float target = std::clamp(scroll + m_velocity * kFlingReach, 0.0f, maxScroll);
    if (target == scroll)
        return std::nullopt;
    return target;
}

} // namespace engine

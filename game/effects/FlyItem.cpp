/*
 * Moves one pooled icon along a sampled curve, a tick at a time. Start stores the flight and
 * Advance drives it through the delay, the points and the landing. A set path marks a flight in
 * progress; landing and Reset both clear it, and Advance then does nothing. Progress along a
 * segment lives in the view's own position, so anything else that moves the view alters the
 * flight.
 */
#include "game/effects/FlyItem.h"

#include "engine/core/Runtime.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GRoot.h"
#include "engine/ui/UIPackage.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr engine::Vec2 ParkedAt { -5000.0f, -5000.0f };

float Length(engine::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float LengthSquared(engine::Vec2 v) { return v.x * v.x + v.y * v.y; }

engine::GRoot* UiRoot()
{
    engine::Runtime* run = engine::Runtime::Current();
    return run ? run->UiRoot() : nullptr;
}

} // namespace

// From (0, 0) to (100, 0) with r = 50, u is (1, 0) and n is (0, -1), so the control point is (40,
// -50) and the fifth sample, t = 0.5, is (45, -25). Equal end points skip the division by a zero
// length.
FlyItem::Path FlyItem::BuildPath(engine::Vec2 a, engine::Vec2 b, float r)
{
    const engine::Vec2 delta = b - a;
    const float d = Length(delta);
    engine::Vec2 u, n;
    if (d > 0.00001f) {
        u = delta * (1.0f / d);
        n = engine::Vec2 { delta.y, -delta.x } * (1.0f / d);
    }
    const engine::Vec2 c = (a + b) * 0.5f - u * 10.0f + n * r;
    Path path;
    for (int i = 0; i < PathPoints; ++i) {
        const float t = static_cast<float>(i + 1) / PathPoints;
        const float s = 1.0f - t;
        path[i] = a * (s * s) + c * (2.0f * t * s) + b * (t * t);
    }
    return path;
}

// Leaves m_view alone, so a view made for an earlier flight is used again.
void FlyItem::Start(Flight flight)
{
    m_path = BuildPath(flight.from, flight.to, flight.curveOffset);
    m_pointIndex = 0;
    m_delay = flight.delayMs;
    m_startScale = flight.startScale;
    m_icon = std::move(flight.icon);
    m_target = flight.target;
    m_callback = std::move(flight.callback);
}

bool FlyItem::Advance(int ms)
{
    if (!m_path)
        return false;
    // A negative delay is the "shown" state and is not counted down again. With 16 ms ticks, a
    // delay of 0 shows on the first tick and 120 on the eighth, at -8.
    if (m_delay >= 0) {
        m_delay -= ms;
        if (m_delay >= 0)
            return false;
        Show();
    }
    if (m_pointIndex < PathPoints) {
        MoveTowardsPoint(ms);
        return false;
    }
    // Drop the callback before running it: it may start another flight.
    std::function<void()> callback = std::move(m_callback);
    m_callback = nullptr;
    // With the path gone as well, a nested Advance from the callback returns false instead of
    // landing twice.
    m_path.reset();
    if (callback)
        callback();
    return true;
}

void FlyItem::Show()
{
    engine::GRoot* root = UiRoot();
    engine::GObject* view = m_view.Get();
    if (!view && root) {
        std::unique_ptr<engine::GComponent> made = engine::UIPackage::CreateObject("UtilsPkg", "iconfly_Nolight");
        if (made) {
            made->SetTouchable(false);
            view = root->AddChild(std::move(made));
            m_view = view->WeakRef();
        }
    }
    if (!view)
        return;
    if (engine::GComponent* component = view->AsComponent()) {
        if (auto* icon = component->GetChildAs<engine::GLoader>("icon"))
            icon->SetURL(m_icon.empty() ? CoinIcon : m_icon);
    }
    // To the front, below the root's popups.
    if (engine::GComponent* parent = view->Parent())
        parent->AddChild(parent->RemoveChild(view));
    // The first point is already t = 0.1, not `from` itself. The move in the same tick finds no
    // distance left and only steps the index on to the second point.
    view->SetPosition((*m_path)[0]);
    view->SetScale({ m_startScale, m_startScale });
}

void FlyItem::MoveTowardsPoint(int ms)
{
    // Without a view (no UI root or package) the item still keeps its time.
    engine::GObject* view = m_view.Get();
    const engine::Vec2 point = (*m_path)[m_pointIndex];
    // With no view the position counts as already on the point, so the index rises by one each
    // tick and the callback still gets its turn.
    engine::Vec2 position = view ? view->Position() : point;
    const engine::Vec2 left = point - position;
    // A 16 ms tick covers 14.4 units. A point 20 away leaves 5.6 for the next tick, which stops on
    // the point and drops the unused 8.8.
    const float step = Speed * static_cast<float>(ms);
    const float distanceSquared = LengthSquared(left);
    if (distanceSquared == 0.0f || distanceSquared <= step * step)
        position = point;
    else
        position = position + left * (step / std::sqrt(distanceSquared));
    if (view) {
        view->SetPosition(position);
        const float toEnd = Length((*m_path)[PathPoints - 1] - position);
        // With start scale 2 the shrinking begins 200 units from the end: 150 away gives 1.5, and
        // anything under 100 gives 1. A start scale of 0.5 jumps straight to 1 within 50 units.
        if (toEnd < m_startScale * 100.0f) {
            const float scale = std::max(toEnd * 0.01f, 1.0f);
            view->SetScale({ scale, scale });
        }
    }
    if (LengthSquared(point - position) < 0.0000000001f)
        ++m_pointIndex;
}

// The view stays attached to its parent and is only moved away; a callback that has not run is
// dropped.
void FlyItem::Reset()
{
    m_pointIndex = 0;
    m_path.reset();
    m_callback = nullptr;
    m_target = {};
    if (engine::GObject* view = m_view.Get()) {
        view->SetScale({ 1.0f, 1.0f });
        view->SetPosition(ParkedAt);
    }
}

// The result of RemoveChild is discarded, which lets the view go too. The item must come from
// `new`, and nothing may touch it after this call.
void FlyItem::Destroy()
{
    if (engine::GObject* view = m_view.Get()) {
        if (engine::GComponent* parent = view->Parent())
            parent->RemoveChild(view);
    }
    delete this;
}

/*
 * Holds the state shared by UI objects and turns it into transforms, hit tests and tweens. The
 * setters for placement and look return early on an unchanged value; otherwise they store it and
 * call MarkDirty, which climbs to the top of the tree so that a root there can redraw.
 * LocalTransform is built from the stored fields on each call, and WorldTransform chains it up
 * through the parents for the coordinate conversions. Gears wait in a list until ApplyGears is
 * called with a controller.
 */
#include "engine/ui/GObject.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GTween.h"
#include "engine/ui/GTweener.h"
#include "engine/ui/TweenManager.h"
#include "engine/ui/UIContext.h"
#include "engine/ui/Gear.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kDegToRad = 0.0174532925f;
}

GObject::GObject() = default;

GObject::~GObject()
{
    // The slot is shared with the weak references and may outlive this object; clearing it makes
    // their Get() answer null.
    if (m_selfSlot)
        *m_selfSlot = nullptr;
}

void GObject::AttachContext(UIContext* context)
{
    if (context == m_context)
        return;
    // Stored before the hook runs, so an override already sees the new context.
    m_context = context;
    OnContextChanged();
}

TweenManager& GObject::Tweens() const { return m_context ? m_context->Tweens() : GTween::CurrentTweens(); }

bool GObject::IsWithin(const GObject* ancestor) const
{
    for (const GObject* object = this; object && ancestor; object = object->Parent()) {
        if (object == ancestor)
            return true;
    }
    return false;
}

GObjectRef GObject::WeakRef()
{
    // Made on first use and then shared, so one write in the destructor reaches all references to
    // this object.
    if (!m_selfSlot)
        m_selfSlot = std::make_shared<GObject*>(this);
    return GObjectRef(m_selfSlot);
}

void GObject::MarkDirty()
{
    // In a tree without a root the call ends in the empty base OnLookChanged, so changes made
    // before joining cost only the climb.
    GObject* top = this;
    while (top->m_parent)
        top = top->m_parent;
    top->OnLookChanged();
}

void GObject::SetPosition(Vec2 position)
{
    if (position == m_position)
        return;
    m_position = position;
    MarkDirty();
}

void GObject::SetSize(Vec2 size)
{
    // Negative sizes become 0 before the comparison, so setting -5 on a side that is already 0
    // changes nothing.
    size.x = std::max(size.x, 0.0f);
    size.y = std::max(size.y, 0.0f);
    if (size == m_size)
        return;
    m_size = size;
    // Runs after the new size is stored, because overrides such as a list's layout work from it.
    OnSizeChanged();
    MarkDirty();
}

void GObject::SetPivot(Vec2 pivot, bool asAnchor)
{
    if (pivot == m_pivot && asAnchor == m_pivotAsAnchor)
        return;
    m_pivot = pivot;
    m_pivotAsAnchor = asAnchor;
    MarkDirty();
}

void GObject::SetScale(Vec2 scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    MarkDirty();
}

void GObject::SetRotation(float degrees)
{
    if (degrees == m_rotation)
        return;
    m_rotation = degrees;
    MarkDirty();
}

void GObject::SetAlpha(float alpha)
{
    // Clamped before the comparison: 1.5 on an opaque object counts as no change.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha == m_alpha)
        return;
    m_alpha = alpha;
    MarkDirty();
}

void GObject::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    MarkDirty();
}

void GObject::SetGearHidden(bool hidden)
{
    if (hidden == m_gearHidden)
        return;
    // Kept apart from m_visible so that a gear and SetVisible don't overwrite each other; IsShown
    // needs both to agree.
    m_gearHidden = hidden;
    MarkDirty();
}

void GObject::SetGrayed(bool grayed)
{
    if (grayed == m_grayed)
        return;
    m_grayed = grayed;
    MarkDirty();
}

void GObject::SetRenderLayer(int layer)
{
    if (layer == m_renderLayer)
        return;
    m_renderLayer = layer;
    MarkDirty();
}

Affine GObject::LocalTransform() const
{
    const Vec2 pivotOffset { m_pivot.x * m_size.x, m_pivot.y * m_size.y };
    // As an anchor the pivot lies at the position itself; otherwise it lies inside the box whose
    // unscaled top-left corner is the position.
    const Vec2 pivotInParent = m_pivotAsAnchor ? m_position : m_position + pivotOffset;
    Affine m;
    if (m_rotation == 0.0f) {
        m.a = m_scale.x;
        m.d = m_scale.y;
    } else {
        const float cs = std::cos(m_rotation * kDegToRad);
        const float sn = std::sin(m_rotation * kDegToRad);
        m.a = cs * m_scale.x;
        m.b = sn * m_scale.x;
        m.c = -sn * m_scale.y;
        m.d = cs * m_scale.y;
    }
    // Moves the origin so that the pivot stays put under scale and rotation. Size 100x50, pivot
    // (0.5, 0.5), position (10, 20) and scale 2 put the pivot at (60, 45), so tx = 60 - 2 * 50 =
    // -40 and ty = 45 - 2 * 25 = -5.
    m.tx = pivotInParent.x - (m.a * pivotOffset.x + m.c * pivotOffset.y);
    m.ty = pivotInParent.y - (m.b * pivotOffset.x + m.d * pivotOffset.y);
    return m;
}

Affine GObject::WorldTransform() const
{
    Affine world = LocalTransform();
    for (const GObject* up = m_parent; up; up = up->m_parent) {
        // The root's own placement is the screen mapping, which is not part of root units.
        if (!up->m_parent)
            break;
        // The outer transform goes on the left, the same order GRoot::Collect uses on its way
        // down.
        world = up->LocalTransform().Then(world);
    }
    return world;
}

Vec2 GObject::LocalToGlobal(Vec2 local) const { return WorldTransform().Apply(local); }

Vec2 GObject::GlobalToLocal(Vec2 global) const
{
    Affine inverse;
    // A scale of 0 on this object or on a parent below the root flattens the matrix, which then
    // has no inverse.
    if (!WorldTransform().Invert(inverse))
        return {};
    return inverse.Apply(global);
}

bool GObject::HitTest(Vec2 local) const
{
    // The right and bottom edges are outside, so two boxes side by side don't both claim the
    // shared edge: at width 100, x = 99.9 hits and x = 100 doesn't.
    return local.x >= 0.0f && local.y >= 0.0f && local.x < m_size.x && local.y < m_size.y;
}

EventListener& GObject::Listeners(EventType type)
{
    switch (type) {
    case EventType::TouchBegin: return m_onTouchBegin;
    case EventType::TouchMove: return m_onTouchMove;
    case EventType::TouchEnd: return m_onTouchEnd;
    // Click leaves the switch for the return below, which also gives the function a result after
    // the last case.
    case EventType::Click: break;
    }
    return m_onClick;
}

GTweener* GObject::TweenMove(Vec2 to, float duration)
{
    // The start value is read now, when the tween is created, not when it first moves. The other
    // shortcuts do the same with their own property.
    return Tweens().Create(m_position, to, duration)->SetTarget(this, TweenProp::XY);
}

GTweener* GObject::TweenMoveX(float to, float duration)
{
    return Tweens().Create(m_position.x, to, duration)->SetTarget(this, TweenProp::X);
}

GTweener* GObject::TweenMoveY(float to, float duration)
{
    return Tweens().Create(m_position.y, to, duration)->SetTarget(this, TweenProp::Y);
}

GTweener* GObject::TweenScale(Vec2 to, float duration)
{
    return Tweens().Create(m_scale, to, duration)->SetTarget(this, TweenProp::Scale);
}

GTweener* GObject::TweenFade(float to, float duration)
{
    return Tweens().Create(m_alpha, to, duration)->SetTarget(this, TweenProp::Alpha);
}

GTweener* GObject::TweenRotate(float to, float duration)
{
    return Tweens().Create(m_rotation, to, duration)->SetTarget(this, TweenProp::Rotation);
}

void GObject::AddGear(std::unique_ptr<Gear> gear)
{
    if (gear)
        m_gears.push_back(std::move(gear));
}

void GObject::ApplyGears(const Controller& controller)
{
    // Gears are matched by controller name, and several may answer to the same controller; they
    // apply in the order they were added.
    for (const auto& gear : m_gears) {
        if (gear->ControllerName() == controller.Name())
            gear->Apply(*this, controller.SelectedIndex());
    }
}

} // namespace engine

/*
 * Finds the object under a touch by walking the component tree with an accumulated transform, then
 * delivers events up the parent chain through weak references. Begin stores the hit in m_captured;
 * Move and End work from that reference and send nothing once the object is gone. Drag sets
 * m_clickCancelled, and every context carries a pointer to the same flag, so listeners can also
 * call off the click that End would send.
 */
#include "engine/ui/TouchDispatcher.h"

#include "engine/ui/GComponent.h"

#include <climits>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// The defaults lose to the first object that passes its hit test, even one on layer INT_MIN, since
// visit orders start at 1.
struct Hit {
    GObject* object = nullptr;
    int layer = INT_MIN;
    int order = -1;
};

// Goes depth first with one counter and one best hit for the whole walk. On equal layers a child
// beats its parent and a later sibling an earlier one; layer 1 with order 2 still beats layer 0
// with order 5.
void FindHit(GObject& object, const Affine& parentWorld, Vec2 point, int& order, Hit& best)
{
    // Skips the whole subtree, so a hidden or untouchable parent also shuts out its children.
    if (!object.IsShown() || !object.Touchable())
        return;
    const Affine world = parentWorld.Then(object.LocalTransform());
    Affine inverse;
    // A transform with no inverse, such as a scale of 0, offers no local point to test.
    if (!world.Invert(inverse))
        return;
    const Vec2 local = inverse.Apply(point);
    const int myOrder = ++order;
    if (object.HitTest(local) && (object.RenderLayer() > best.layer
                                  || (object.RenderLayer() == best.layer && myOrder > best.order)))
        best = { &object, object.RenderLayer(), myOrder };
    GComponent* component = object.AsComponent();
    if (!component)
        return;
    // Clipping limits only the children; the component's own hit is already recorded. A width of
    // 100 takes x from 0 up to, but not including, 100.
    if (component->Clip() && !(local.x >= 0.0f && local.y >= 0.0f && local.x < component->Width()
                               && local.y < component->Height()))
        return;
    for (const auto& child : component->Children())
        FindHit(*child, world, point, order, best);
}

// The nearest shared object, where each counts as its own ancestor: a press on a button's icon and
// a release on its label give the button. Null if either is null.
GObject* CommonAncestor(GObject* a, GObject* b)
{
    for (GObject* up = a; up; up = up->Parent()) {
        for (GObject* other = b; other; other = other->Parent()) {
            if (other == up)
                return up;
        }
    }
    return nullptr;
}

} // namespace

GObject* TouchDispatcher::HitTest(Vec2 position) const
{
    Hit best;
    int order = 0;
    for (const auto& child : m_root.Children())
        FindHit(*child, Affine {}, position, order, best);
    return best.object ? best.object : &m_root;
}

EventContext TouchDispatcher::MakeContext(EventType type, GObject* initiator, Vec2 position, Vec2 screenPosition)
{
    EventContext context;
    context.type = type;
    context.initiator = initiator;
    context.position = position;
    context.screenPosition = screenPosition;
    context.clickCancelled = &m_clickCancelled;
    return context;
}

void TouchDispatcher::Bubble(GObject* from, EventContext& context)
{
    // Take the whole chain first: a listener may destroy objects on it.
    std::vector<GObjectRef> chain;
    for (GObject* up = from; up; up = up->Parent())
        chain.push_back(up->WeakRef());
    for (const GObjectRef& ref : chain) {
        GObject* object = ref.Get();
        if (!object)
            continue;
        context.sender = object;
        object->HandleEvent(context);
        // HandleEvent may have destroyed the object, so the reference is checked again before its
        // listeners are touched.
        if (ref)
            object->Listeners(context.type).Call(context, ref);
        if (context.stopped)
            break;
    }
}

void TouchDispatcher::Begin(Vec2 position, Vec2 screenPosition)
{
    // A begin while the finger is still down: the old touch ends first (no
    // click), so nothing stays pressed.
    if (GObject* previous = Captured()) {
        // Cleared before the event goes out, so listeners see no captured object while the old
        // touch ends.
        m_down = false;
        EventContext end = MakeContext(EventType::TouchEnd, previous, m_lastPosition, screenPosition);
        Bubble(previous, end);
    }
    GObject* target = HitTest(position);
    m_captured = target->WeakRef();
    m_down = true;
    m_clickCancelled = false;
    m_beginPosition = m_lastPosition = position;
    EventContext context = MakeContext(EventType::TouchBegin, target, position, screenPosition);
    Bubble(target, context);
}

void TouchDispatcher::Move(Vec2 position, Vec2 screenPosition)
{
    GObject* target = Captured();
    if (!target)
        return;
    if (target->Draggable())
        Drag(*target, position);
    // Updated after Drag, which measures its step from the previous position.
    m_lastPosition = position;
    EventContext context = MakeContext(EventType::TouchMove, target, position, screenPosition);
    Bubble(target, context);
}

void TouchDispatcher::Drag(GObject& target, Vec2 position)
{
    if (GComponent* parent = target.Parent()) {
        // Both points are converted to the parent's space so the object keeps up with the finger:
        // under a parent scaled by 2, a move of 10 shifts it by 5.
        const Vec2 delta = parent->GlobalToLocal(position) - parent->GlobalToLocal(m_lastPosition);
        target.SetPosition(target.Position() + delta);
    }
    const Vec2 moved = position - m_beginPosition;
    // Measured straight from where the touch began. Once set, the flag stays until the next Begin,
    // even if the finger comes back.
    if (std::hypot(moved.x, moved.y) > kTouchSlop)
        m_clickCancelled = true;
}

ClickReport TouchDispatcher::End(Vec2 position, Vec2 screenPosition)
{
    // Read before m_down is cleared, because Captured() answers null from then on.
    GObject* target = Captured();
    m_down = false;
    if (!target)
        return {};
    EventContext context = MakeContext(EventType::TouchEnd, target, position, screenPosition);
    Bubble(target, context);
    if (m_clickCancelled)
        return {};
    // Reads m_captured directly and afresh: a TouchEnd listener may have destroyed the object, and
    // then there is no click.
    GObject* clickTarget = CommonAncestor(m_captured.Get(), HitTest(position));
    if (!clickTarget)
        return {};
    EventContext click = MakeContext(EventType::Click, clickTarget, position, screenPosition);
    Bubble(clickTarget, click);
    return { true, click.clickListenersPassed };
}

} // namespace engine

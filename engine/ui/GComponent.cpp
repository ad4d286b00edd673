/*
 * Owns a component's children, controllers and transitions and keeps the links between them.
 * AddChildAt is where a child gets its parent, its context and the current controller pages; the
 * removal methods clear the parent and hand over or destroy the child. Child order is drawing
 * order, so changes to it mark the component dirty. Lookups by name return the first match and
 * null when there is none.
 */
#include "engine/ui/GComponent.h"

#include "engine/ui/Controller.h"
#include "engine/ui/Transition.h"

#include <algorithm>
#include <deque>

namespace engine {

GComponent::GComponent() = default;

GComponent::~GComponent()
{
    // Transitions go first: they refer to the children.
    m_transitions.clear();
    // Cleared here in the body, while the controllers and the rest of the component still exist.
    m_children.clear();
}

GObject* GComponent::AddChild(std::unique_ptr<GObject> child)
{
    return AddChildAt(std::move(child), TopInsertIndex());
}

GObject* GComponent::AddChildAt(std::unique_ptr<GObject> child, int index)
{
    if (!child)
        return nullptr;
    // An index equal to the child count appends, so the upper bound is the count and not the last
    // index.
    index = std::clamp(index, 0, NumChildren());
    child->m_parent = this;
    child->AttachContext(Context());
    GObject* added = child.get();
    m_children.insert(m_children.begin() + index, std::move(child));
    // The new child takes on the pages already selected, instead of waiting for the next page
    // change.
    for (const auto& controller : m_controllers)
        added->ApplyGears(*controller);
    MarkDirty();
    return added;
}

void GComponent::OnContextChanged()
{
    for (const auto& child : m_children)
        child->AttachContext(Context());
}

std::unique_ptr<GObject> GComponent::RemoveChild(GObject* child)
{
    const int index = GetChildIndex(child);
    return index < 0 ? nullptr : RemoveChildAt(index);
}

std::unique_ptr<GObject> GComponent::RemoveChildAt(int index)
{
    if (index < 0 || index >= NumChildren())
        return nullptr;
    MarkDirty();
    std::unique_ptr<GObject> child = std::move(m_children[index]);
    m_children.erase(m_children.begin() + index);
    // Only the parent link is cut; the child keeps the context it was attached to.
    child->m_parent = nullptr;
    return child;
}

void GComponent::RemoveChildren()
{
    if (m_children.empty())
        return;
    MarkDirty();
    // Move them out first so a destructor that looks at this component sees no half-dead child.
    std::vector<std::unique_ptr<GObject>> children = std::move(m_children);
    m_children.clear();
    // All parent links are cut before the first child is destroyed, which happens when the local
    // vector goes out of scope.
    for (auto& child : children)
        child->m_parent = nullptr;
}

GObject* GComponent::GetChildAt(int index) const
{
    return index >= 0 && index < NumChildren() ? m_children[index].get() : nullptr;
}

GObject* GComponent::GetChild(std::string_view name) const
{
    for (const auto& child : m_children) {
        if (child->Name() == name)
            return child.get();
    }
    return nullptr;
}

GObject* GComponent::FindDescendant(std::string_view name) const
{
    // A queue makes the search go level by level, so a match in a nearer component wins over a
    // deeper one that comes earlier in child order.
    std::deque<const GComponent*> queue { this };
    while (!queue.empty()) {
        const GComponent* parent = queue.front();
        queue.pop_front();
        if (GObject* child = parent->GetChild(name))
            return child;
        for (const auto& child : parent->Children()) {
            if (const GComponent* component = child->AsComponent())
                queue.push_back(component);
        }
    }
    return nullptr;
}

GObject* GComponent::GetChildByPath(std::string_view path) const
{
    const GComponent* at = this;
    GObject* found = nullptr;
    size_t start = 0;
    // For "_BtmPanel.title" the first pass takes characters 0 to 8 and sets start to 10; the
    // second takes the rest and ends the loop. With <=, an empty path or a trailing separator
    // still looks up an empty name, and so normally gives null.
    while (start <= path.size()) {
        if (!at)
            return nullptr;
        size_t end = path.find_first_of("./", start);
        if (end == std::string_view::npos)
            end = path.size();
        found = at->GetChild(path.substr(start, end - start));
        if (!found)
            return nullptr;
        // Null for an object that isn't a component; the next pass then fails if the path goes on.
        at = found->AsComponent();
        start = end + 1;
    }
    return found;
}

int GComponent::GetChildIndex(const GObject* child) const
{
    for (int i = 0; i < NumChildren(); ++i) {
        if (m_children[i].get() == child)
            return i;
    }
    return -1;
}

void GComponent::SetChildIndex(GObject* child, int index)
{
    const int from = GetChildIndex(child);
    if (from < 0)
        return;
    // The early return above guarantees at least one child, so the upper bound can't fall below 0.
    index = std::clamp(index, 0, NumChildren() - 1);
    if (index == from)
        return;
    std::unique_ptr<GObject> moving = std::move(m_children[from]);
    m_children.erase(m_children.begin() + from);
    // The index is the final position, counted after the erase: moving A to 2 in A B C D gives B C
    // A D.
    m_children.insert(m_children.begin() + index, std::move(moving));
    MarkDirty();
}

Controller* GComponent::AddController(std::unique_ptr<Controller> controller)
{
    if (!controller)
        return nullptr;
    // Adding a controller doesn't apply its page to children already present; ApplyController or
    // ApplyAllControllers does that.
    controller->m_owner = this;
    m_controllers.push_back(std::move(controller));
    return m_controllers.back().get();
}

Controller* GComponent::GetController(std::string_view name) const
{
    for (const auto& controller : m_controllers) {
        if (controller->Name() == name)
            return controller.get();
    }
    return nullptr;
}

void GComponent::ApplyController(const Controller& controller)
{
    for (const auto& child : m_children)
        child->ApplyGears(controller);
}

void GComponent::ApplyAllControllers()
{
    for (const auto& controller : m_controllers)
        ApplyController(*controller);
}

Transition* GComponent::AddTransition(std::unique_ptr<Transition> transition)
{
    if (!transition)
        return nullptr;
    m_transitions.push_back(std::move(transition));
    return m_transitions.back().get();
}

Transition* GComponent::GetTransition(std::string_view name) const
{
    for (const auto& transition : m_transitions) {
        if (transition->Name() == name)
            return transition.get();
    }
    return nullptr;
}

void GComponent::SetClip(bool clip)
{
    if (clip == m_clip)
        return;
    m_clip = clip;
    MarkDirty();
}

// A component that isn't opaque is never hit itself, even inside its rectangle.
bool GComponent::HitTest(Vec2 local) const { return m_opaque && GObject::HitTest(local); }

} // namespace engine

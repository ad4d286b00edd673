#pragma once
// GComponent: an object with children (owned, back to front), controllers and
// transitions. Windows, buttons, lists and progress bars are components.

#include "engine/ui/GObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Controller;
class Transition;

class GComponent : public GObject {
public:
    GComponent();
    ~GComponent() override;

    // --- Children ---
    int NumChildren() const { return static_cast<int>(m_children.size()); }
    // Adds on top of the others (below the root's popups); returns the child.
    GObject* AddChild(std::unique_ptr<GObject> child);
    // Adds at `index` (clamped); returns the child.
    GObject* AddChildAt(std::unique_ptr<GObject> child, int index);
    // Takes the child out and hands it back (drop it to destroy it); null if not a child.
    std::unique_ptr<GObject> RemoveChild(GObject* child);
    std::unique_ptr<GObject> RemoveChildAt(int index);
    void RemoveChildren();
    GObject* GetChildAt(int index) const;
    // The first direct child with this name, or null.
    GObject* GetChild(std::string_view name) const;
    // A descendant by names joined with '.' or '/' ("_BtmPanel.title").
    GObject* GetChildByPath(std::string_view path) const;
    // The direct child with this name, else the nearest descendant of that
    // name (breadth first), or null.
    GObject* FindDescendant(std::string_view name) const;
    template <typename T>
    T* GetChildAs(std::string_view name) const { return dynamic_cast<T*>(GetChild(name)); }
    int GetChildIndex(const GObject* child) const;
    // Moves the child to `index` (clamped) in the drawing order.
    void SetChildIndex(GObject* child, int index);
    const std::vector<std::unique_ptr<GObject>>& Children() const { return m_children; }

    // --- Controllers and transitions ---
    Controller* AddController(std::unique_ptr<Controller> controller);
    Controller* GetController(std::string_view name) const;
    const std::vector<std::unique_ptr<Controller>>& Controllers() const { return m_controllers; }
    // Applies the controller's page to the gears of every child.
    void ApplyController(const Controller& controller);
    void ApplyAllControllers();
    Transition* AddTransition(std::unique_ptr<Transition> transition);
    Transition* GetTransition(std::string_view name) const;

    // --- Touch and clipping ---
    // An opaque component catches touches over its whole rectangle, not only on its children.
    bool Opaque() const { return m_opaque; }
    void SetOpaque(bool opaque) { m_opaque = opaque; }
    // Children are drawn and touched only inside the rectangle.
    bool Clip() const { return m_clip; }
    void SetClip(bool clip);
    bool HitTest(Vec2 local) const override;

    GComponent* AsComponent() override { return this; }

protected:
    // Where AddChild puts new children (the root keeps its popups above).
    virtual int TopInsertIndex() const { return NumChildren(); }
    // The children join the component's context.
    void OnContextChanged() override;

private:
    std::vector<std::unique_ptr<GObject>> m_children;
    std::vector<std::unique_ptr<Controller>> m_controllers;
    std::vector<std::unique_ptr<Transition>> m_transitions;
    bool m_opaque = false;
    bool m_clip = false;
};

} // namespace engine

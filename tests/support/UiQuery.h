#pragma once
// UiQuery: how tests find what is on screen. Paths name a window on the
// window layer first and then any descendant below it, separated by "/"
// ("GameWnd/_HelpBtn"); the newest window of a name wins.

#include "engine/core/Geometry.h"
#include "engine/ui/Controller.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GObject.h"
#include "game/ui/IWindow.h"
#include "game/ui/WindowMgr.h"

#include <string_view>

namespace ui_query {

// The newest open window, or null.
inline IWindow* NewestWindow()
{
    const WindowMgr* manager = WindowMgr::Current();
    return manager && !manager->Windows().empty() ? manager->Windows().back() : nullptr;
}

// A child of the newest window's content by its dotted path ("_BtmPanel._TipLab").
inline engine::GObject* NewestWindowChild(std::string_view path)
{
    IWindow* window = NewestWindow();
    engine::GComponent* content = window ? window->GetContent() : nullptr;
    return content ? content->GetChildByPath(path) : nullptr;
}

// The object at "Window/descendant/...", or null.
inline engine::GObject* Find(std::string_view path)
{
    const WindowMgr* manager = WindowMgr::Current();
    engine::GObject* at = manager ? manager->Layer() : nullptr;
    bool first = true;
    for (size_t start = 0; at && start <= path.size();) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view name = path.substr(start, end - start);
        const engine::GComponent* parent = at->AsComponent();
        if (!parent)
            return nullptr;
        if (first) {
            at = nullptr;
            for (int i = parent->NumChildren() - 1; i >= 0 && !at; --i) {
                if (parent->GetChildAt(i)->Name() == name)
                    at = parent->GetChildAt(i);
            }
        } else {
            at = parent->FindDescendant(name);
        }
        first = false;
        start = end + 1;
    }
    return at;
}

// The selected page of a controller of the component at `object`, or -1.
inline int PageOf(engine::GObject* object, const char* controller)
{
    engine::GComponent* component = object ? object->AsComponent() : nullptr;
    engine::Controller* found = component ? component->GetController(controller) : nullptr;
    return found ? found->SelectedIndex() : -1;
}

// The middle of an object, in root (design) units.
inline engine::Vec2 CentreOf(const engine::GObject& object)
{
    return object.LocalToGlobal({ object.Width() * 0.5f, object.Height() * 0.5f });
}

} // namespace ui_query

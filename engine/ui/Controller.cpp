/*
 * Keeps the selected page of a named set and passes changes on. Selecting by name ends in
 * selecting by index, where the state is updated first, then the owning component is applied, and
 * last the listeners are called.
 */
#include "engine/ui/Controller.h"

#include "engine/core/Log.h"
#include "engine/ui/GComponent.h"

namespace engine {

Controller::Controller(std::string name, std::vector<std::string> pageNames)
    : m_name(std::move(name)), m_pages(std::move(pageNames))
{
    // Guarantees at least one page, so the initial selection 0 is valid.
    if (m_pages.empty())
        m_pages.emplace_back("0");
}

const std::string& Controller::PageName(int index) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    return index >= 0 && index < PageCount() ? m_pages[index] : kNone;
}

int Controller::PageIndex(std::string_view pageName) const
{
    for (int i = 0; i < PageCount(); ++i) {
        if (m_pages[i] == pageName)
            return i;
    }
    return -1;
}

void Controller::SetSelectedIndex(int index)
{
    if (index < 0 || index >= PageCount()) {
        Log::Warning("controller " + m_name + ": no page " + std::to_string(index));
        return;
    }
    if (index == m_selected)
        return;
    m_previous = m_selected;
    m_selected = index;
    if (m_owner)
        m_owner->ApplyController(*this);
    // Calls go through a copy, since a listener that adds another could reallocate the list during
    // the loop.
    const std::vector<ChangeCallback> listeners = m_listeners;
    for (const ChangeCallback& listener : listeners)
        listener(*this);
}

void Controller::SetSelectedPage(std::string_view pageName)
{
    const int index = PageIndex(pageName);
    if (index < 0) {
        Log::Warning("controller " + m_name + ": no page " + std::string(pageName));
        return;
    }
    SetSelectedIndex(index);
}

} // namespace engine

#pragma once
// Controller: a set of named pages of a component, one of them selected.
// Changing the page applies the gears of the component's children and tells
// the change listeners.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GComponent;

class Controller {
public:
    using ChangeCallback = std::function<void(Controller&)>;

    Controller(std::string name, std::vector<std::string> pageNames);

    const std::string& Name() const { return m_name; }
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    const std::string& PageName(int index) const;
    // -1 when no page has the name.
    int PageIndex(std::string_view pageName) const;

    int SelectedIndex() const { return m_selected; }
    int PreviousIndex() const { return m_previous; }
    // Out of range indices are refused with a log line; selecting the current page does nothing.
    void SetSelectedIndex(int index);
    const std::string& SelectedPage() const { return PageName(m_selected); }
    void SetSelectedPage(std::string_view pageName);

    void OnChanged(ChangeCallback callback) { m_listeners.push_back(std::move(callback)); }

    GComponent* Owner() const { return m_owner; }

private:
    friend class GComponent;

    std::string m_name;
    std::vector<std::string> m_pages;
    int m_selected = 0;
    int m_previous = -1;
    GComponent* m_owner = nullptr;
    std::vector<ChangeCallback> m_listeners;
};

} // namespace engine

#include "engine/core/HostObject.h"

namespace engine {

HostObject::~HostObject()
{
    // Later components may refer to earlier ones: take them down in reverse.
    while (!m_components.empty())
        m_components.pop_back();
}

void HostObject::Attach(std::unique_ptr<Component> component)
{
    component->m_host = this;
    Component* raw = component.get();
    m_components.push_back(std::move(component));
    raw->Start();
}

void HostObject::Update(float deltaSeconds)
{
    // A component added during an update is first updated in the next frame.
    const size_t count = m_components.size();
    for (size_t i = 0; i < count; ++i)
        m_components[i]->Update(deltaSeconds);
}

void HostObject::SetFocus(bool hasFocus)
{
    for (size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->OnFocus(hasFocus);
}

void HostObject::SetPaused(bool paused)
{
    for (size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->OnPause(paused);
}

void HostObject::Quit()
{
    for (size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->OnQuit();
}

} // namespace engine

#pragma once
// HostObject: a named object that owns components and runs their steps.
// Per frame it updates its components in the order they were added.

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime;

class HostObject {
public:
    HostObject(std::string name, Runtime& runtime) : m_name(std::move(name)), m_runtime(runtime) {}
    ~HostObject();
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

    const std::string& Name() const { return m_name; }
    Runtime& GetRuntime() const { return m_runtime; }

    // Takes ownership, then runs the component's Start() at once.
    template <typename T>
    T* AddComponent(std::unique_ptr<T> component)
    {
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // The first component of type T, or nullptr.
    template <typename T>
    T* GetComponent() const
    {
        for (const auto& component : m_components) {
            if (auto* typed = dynamic_cast<T*>(component.get()))
                return typed;
        }
        return nullptr;
    }

    void Update(float deltaSeconds);
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);
    void Quit();

private:
    void Attach(std::unique_ptr<Component> component);

    std::string m_name;
    Runtime& m_runtime;
    std::vector<std::unique_ptr<Component>> m_components;
};

} // namespace engine

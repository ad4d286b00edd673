#pragma once
// Component: a piece of behaviour that lives on a HostObject and receives its
// creation, per-frame, focus and pause notifications.

namespace engine {

class HostObject;

class Component {
public:
    virtual ~Component() = default;

    // Runs once, at once, when the component is added to its host.
    virtual void Start() {}
    // Runs every frame; `deltaSeconds` is the frame's duration.
    virtual void Update(float deltaSeconds) {}
    virtual void OnFocus(bool hasFocus) {}
    virtual void OnPause(bool paused) {}
    // Runs when the run ends normally (quit) or on a termination signal.
    virtual void OnQuit() {}

    HostObject* Host() const { return m_host; }

private:
    friend class HostObject;
    HostObject* m_host = nullptr;
};

} // namespace engine

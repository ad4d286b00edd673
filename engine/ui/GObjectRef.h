#pragma once
// GObjectRef: a weak reference to a UI object. Get() answers null once the
// object is destroyed, so callbacks, tweens and the touch capture can hold an
// object without keeping it alive or dangling.

#include <memory>

namespace engine {

class GObject;

class GObjectRef {
public:
    GObjectRef() = default;

    GObject* Get() const { return m_slot ? *m_slot : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    friend class GObject;
    explicit GObjectRef(std::shared_ptr<GObject*> slot) : m_slot(std::move(slot)) {}
    std::shared_ptr<GObject*> m_slot;
};

} // namespace engine

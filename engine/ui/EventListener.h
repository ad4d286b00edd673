#pragma once
// EventListener: the callbacks of one event kind on one object.

#include "engine/ui/EventContext.h"

#include <functional>
#include <vector>

namespace engine {

class GObjectRef;

class EventListener {
public:
    using Callback = std::function<void(EventContext&)>;

    // Adds a callback; the returned id removes it again.
    int Add(Callback callback);
    // Replaces every callback by this one (an empty callback just clears).
    void Set(Callback callback);
    void Remove(int id);
    void Clear() { m_entries.clear(); }
    bool IsEmpty() const { return m_entries.empty(); }
    int Count() const { return static_cast<int>(m_entries.size()); }

    // Runs the callbacks as they were when the call began, so a callback may
    // add or remove callbacks. Stops early when `guard` says the owner died.
    // Clicks count each callback in `context.clickListenersPassed`.
    void Call(EventContext& context, const GObjectRef& guard) const;

private:
    struct Entry {
        int id = 0;
        Callback callback;
    };
    std::vector<Entry> m_entries;
    int m_nextId = 1;
};

} // namespace engine

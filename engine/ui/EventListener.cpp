/*
 * Keeps an ordered list of callbacks under ids that count upwards, and runs them over a copy of
 * that list. Clearing or replacing callbacks does not reset the counter, so an old id cannot
 * remove a newer callback.
 */
#include "engine/ui/EventListener.h"

#include "engine/ui/GObjectRef.h"

#include <algorithm>

namespace engine {

int EventListener::Add(Callback callback)
{
    const int id = m_nextId++;
    m_entries.push_back({ id, std::move(callback) });
    return id;
}

void EventListener::Set(Callback callback)
{
    m_entries.clear();
    if (callback)
        Add(std::move(callback));
}

void EventListener::Remove(int id)
{
    std::erase_if(m_entries, [id](const Entry& entry) { return entry.id == id; });
}

void EventListener::Call(EventContext& context, const GObjectRef& guard) const
{
    if (m_entries.empty())
        return;
    // A callback removed during the call still runs this time, and one added waits for the next
    // call.
    const std::vector<Entry> snapshot = m_entries;
    for (const Entry& entry : snapshot) {
        if (!guard)
            return;
        if (context.type == EventType::Click)
            context.clickListenersPassed += 1;
        entry.callback(context);
    }
}

} // namespace engine

/*
 * Passes a message through the registered tables in order and owns it until the last handler has
 * returned. Answers collect in m_results and stay readable until Tick() or the destructor releases
 * them, so a caller may read a result after Dispatch() but must not release it.
 */
#include "game/core/MessageDispatcher.h"

#include "game/core/IMessage.h"
#include "game/core/MessageHandlerMap.h"
#include "game/core/MessageResults.h"
#include "game/core/PoolManager.h"

#include <algorithm>

inline const MessageHandler* MessageDispatcher::FindHandler(const Registered& entry, std::uint16_t id)
{
    return entry.handlers ? entry.handlers->Find(id) : entry.table->TryGetHandler(id);
}

MessageDispatcher::MessageDispatcher()
{
    // Enough room that steady play never grows the queue.
    m_results.reserve(256);
}

MessageDispatcher::~MessageDispatcher()
{
    RecycleResults();
}

IMessageResult* MessageDispatcher::Send(IMessage* message, bool keepResult)
{
    MessageDispatcher* dispatcher = Current();
    if (!dispatcher) {
        // Send() takes ownership of the message even when there is no dispatcher to run it.
        PoolManager::Release(message);
        return nullptr;
    }
    return dispatcher->Dispatch(message, keepResult);
}

bool MessageDispatcher::Handles(std::uint16_t id)
{
    const MessageDispatcher* dispatcher = Current();
    if (!dispatcher)
        return false;
    return std::any_of(dispatcher->m_tables.begin(), dispatcher->m_tables.end(),
                       [id](const Registered& entry) { return FindHandler(entry, id) != nullptr; });
}

IMessageResult* MessageDispatcher::Dispatch(IMessage* message, bool keepResult)
{
    if (!message)
        return nullptr;
    IMessageResult* result = nullptr;
    const auto id = static_cast<std::uint16_t>(message->Id());
    // The size is read again at every step: tables registered by a handler
    // (the second stage of modules is created inside a dispatch) are visited too.
    for (std::size_t i = 0; i < m_tables.size(); ++i) {
        // An index, unlike an iterator, survives the growth of m_tables when a handler registers a
        // table.
        const MessageHandler* handler = FindHandler(m_tables[i], id);
        if (!handler)
            continue;
        IMessageResult* answer = (*handler)(*message);
        // With two handlers and keepResult false, both answers become 0 and the second is
        // returned; null then means that no handler was found.
        if (!keepResult) {
            PoolManager::Release(answer);
            answer = IntResult::Create(0);
        }
        result = answer;
        m_results.push_back(answer);
    }
    // Released after the loop, since later handlers still read the same message.
    PoolManager::Release(message);
    return result;
}

void MessageDispatcher::RegisterTable(IMessageHandlerTable* table)
{
    // HandlerMap() is asked once, here; a map supplied later would go unnoticed.
    m_tables.push_back({ table, table->HandlerMap() });
}

void MessageDispatcher::UnregisterTable(IMessageHandlerTable* table)
{
    auto it = std::find_if(m_tables.begin(), m_tables.end(),
                           [table](const Registered& entry) { return entry.table == table; });
    if (it != m_tables.end())
        m_tables.erase(it);
}

// Queued results stay for the next Tick() or the destructor.
void MessageDispatcher::Release() { m_tables.clear(); }

bool MessageDispatcher::Tick(int ms)
{
    RecycleResults();
    return true;
}

void MessageDispatcher::RecycleResults()
{
    for (IMessageResult* result : m_results)
        PoolManager::Release(result);
    m_results.clear();
}

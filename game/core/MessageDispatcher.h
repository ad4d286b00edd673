#pragma once
// MessageDispatcher: offers each message to every registered handler table in
// registration order, and keeps the handlers' results alive until its next tick.
//
// One dispatcher per run, the current one while it lives (ScopedCurrent). It
// is the first module the host creates and ticks, so a
// result produced during a frame stays readable until the next frame's ticks.
//
// Dispatch is re-entrant (a handler may send), and a table registered during a
// dispatch is visited by that same dispatch. Unregistering tables while a
// dispatch runs may make that dispatch skip a table; nothing in the game does it.

#include "engine/core/ScopedCurrent.h"
#include "game/core/IMessageHandlerTable.h"
#include "game/core/IModule.h"
#include "game/core/ITickable.h"

#include <cstdint>
#include <vector>

class IMessage;
class IMessageResult;

class MessageDispatcher : public IModule, public ITickable, public engine::ScopedCurrent<MessageDispatcher> {
public:
    MessageDispatcher();
    ~MessageDispatcher() override;
    MessageDispatcher(const MessageDispatcher&) = delete;
    MessageDispatcher& operator=(const MessageDispatcher&) = delete;

    // Dispatch on the instance. Without a dispatcher the message is recycled
    // and no result is returned.
    static IMessageResult* Send(IMessage* message, bool keepResult);
    // Whether a table of the current dispatcher has a handler for `id`.
    static bool Handles(std::uint16_t id);

    // Runs the handler of message->Id() in every table that has one and returns
    // the last one's result (null when none handled it or it answered none).
    // With keepResult false each handler's answer is replaced by IntResult 0.
    // The message goes back to its pool before this returns.
    IMessageResult* Dispatch(IMessage* message, bool keepResult);

    // Appends the table (no duplicate check).
    void RegisterTable(IMessageHandlerTable* table);
    // Removes the first occurrence of the table.
    void UnregisterTable(IMessageHandlerTable* table);
    int TableCount() const { return static_cast<int>(m_tables.size()); }

    void Init() override {}
    // Empties the table list.
    void Release() override;
    // Recycles every queued result, oldest first.
    bool Tick(int ms) override;

private:
    struct Registered {
        IMessageHandlerTable* table;        // borrowed
        const MessageHandlerMap* handlers;  // the table's own map, or null
    };

    void RecycleResults();
    static const MessageHandler* FindHandler(const Registered& entry, std::uint16_t id);

    std::vector<Registered> m_tables;
    std::vector<IMessageResult*> m_results;       // owned until recycled; null entries allowed
};

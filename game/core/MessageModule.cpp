/*
 * Joins a module's handler table to the current dispatcher and takes it out again on destruction.
 * The handler calls in between only forward to the module's own map, so the table can be filled
 * before or after it is registered.
 */
#include "game/core/MessageModule.h"

#include "engine/core/Log.h"
#include "game/core/MessageDispatcher.h"

#include <utility>

MessageModule::MessageModule(Registration registration)
{
    if (registration == Registration::AtConstruction)
        RegisterWithDispatcher();
}

MessageModule::~MessageModule()
{
    // The dispatcher only borrows the table; never leave it a dangling pointer.
    if (MessageDispatcher* dispatcher = MessageDispatcher::Current())
        dispatcher->UnregisterTable(this);
}

void MessageModule::RegisterHandler(std::uint16_t id, MessageHandler handler)
{
    m_handlers.Add(id, std::move(handler));
}

void MessageModule::RemoveHandler(std::uint16_t id) { m_handlers.Remove(id); }

const MessageHandler* MessageModule::TryGetHandler(std::uint16_t id) const { return m_handlers.Find(id); }

void MessageModule::ClearHandlers() { m_handlers.Clear(); }

void MessageModule::RegisterWithDispatcher()
{
    MessageDispatcher* dispatcher = MessageDispatcher::Current();
    if (!dispatcher) {
        // Nothing here retries, so a module built before the dispatcher exists stays unregistered
        // until RegisterWithDispatcher is called again.
        engine::Log::Warning("MessageModule: no dispatcher yet, the table is not registered");
        return;
    }
    dispatcher->RegisterTable(this);
}

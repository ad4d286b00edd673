#pragma once
// MessageModule: the base of every module that answers messages. It holds the
// module's handler table and, by default, registers that table with the
// dispatcher when the module is constructed.
//
// Construction hook. A module's handlers are added in its own constructor. A
// virtual hook called from this base constructor would never reach the derived
// class in C++, so the choice is made with a constructor argument instead:
//   - Registration::AtConstruction (default): the table joins the dispatcher
//     here; handlers added afterwards by the derived constructor are seen all
//     the same, since the dispatcher only holds a pointer to the table.
//   - Registration::Deferred: the module calls RegisterWithDispatcher() itself
//     when it is ready (after adding its handlers, or later in its own flow,
//     as the module host does once its first stage exists).
// Tables are visited in registration order, so modules register in the order
// they are created. A module leaves the dispatcher when it is destroyed.

#include "game/core/IMessageHandlerTable.h"
#include "game/core/MessageHandlerMap.h"
#include "game/core/MessageId.h"

#include <cstdint>

class MessageModule : public IMessageHandlerTable {
public:
    enum class Registration { AtConstruction, Deferred };

    explicit MessageModule(Registration registration = Registration::AtConstruction);
    ~MessageModule() override;
    MessageModule(const MessageModule&) = delete;
    MessageModule& operator=(const MessageModule&) = delete;

    // A second registration of an id is ignored: the first handler stays.
    void RegisterHandler(std::uint16_t id, MessageHandler handler) override;
    void RegisterHandler(MessageId id, MessageHandler handler);
    void RemoveHandler(std::uint16_t id) override;
    void RemoveHandler(MessageId id);
    const MessageHandler* TryGetHandler(std::uint16_t id) const override;
    const MessageHandler* TryGetHandler(MessageId id) const;
    // Removes every handler (a module's Release uses it).
    void ClearHandlers();
    const MessageHandlerMap* HandlerMap() const override { return &m_handlers; }

protected:
    // Appends this table to the current dispatcher's list.
    void RegisterWithDispatcher();

private:
    MessageHandlerMap m_handlers;
};

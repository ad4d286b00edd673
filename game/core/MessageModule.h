#pragma once
// MessageModule: the base of every module that answers messages. It holds the
// module's handler table and, by default, registers that table with the
// dispatcher when the module is constructed.
//
// Handlers are registered by id, typed by MessageTraits:
//
//   RegisterHandler<MessageId::AddCoins>([this](IntMessage& m) { return Add(m.Value); });
//
// The handler receives the id's payload kind and must answer with the id's
// result kind (a null answer is allowed), or return nothing for ids that
// answer nothing. In debug builds the dispatch checks that the message really
// is of that kind (a message built by hand with another kind is a caller's
// error, not something to read). A second registration of an id in one
// module is ignored: the first handler stays.
//
// Construction hook. A module's handlers are added in its own constructor (or
// its Init). A virtual hook called from this base constructor would never
// reach the derived class in C++, so the choice is made with a constructor
// argument instead:
//   - Registration::AtConstruction (default): the table joins the dispatcher
//     here; handlers added afterwards by the derived constructor are seen all
//     the same, since the dispatcher only holds a pointer to the table.
//   - Registration::Deferred: the module calls RegisterWithDispatcher() itself
//     when it is ready (after adding its handlers, or later in its own flow,
//     as the module host does once its first stage exists).
// Tables are visited in registration order, so modules register in the order
// they are created. A module leaves the dispatcher when it is destroyed.

#include "engine/core/Assert.h"
#include "game/core/IMessageHandlerTable.h"
#include "game/core/MessageHandlerMap.h"
#include "game/core/MessageTraits.h"

#include <cstdint>
#include <type_traits>
#include <utility>

class MessageModule : public IMessageHandlerTable {
public:
    enum class Registration { AtConstruction, Deferred };

    explicit MessageModule(Registration registration = Registration::AtConstruction);
    ~MessageModule() override;
    MessageModule(const MessageModule&) = delete;
    MessageModule& operator=(const MessageModule&) = delete;

    template <MessageId Id, class Handler>
    void RegisterHandler(Handler handler)
    {
        using Payload = typename MessageTraits<Id>::Payload;
        using Result = typename MessageTraits<Id>::Result;
        using Answer = std::invoke_result_t<Handler&, Payload&>;
        if constexpr (std::is_void_v<Result>)
            static_assert(std::is_void_v<Answer>, "this id answers nothing: its handler must return void");
        else
            static_assert(std::is_convertible_v<Answer, Result*>, "the handler must answer with its id's result kind");
        m_handlers.Add(static_cast<std::uint16_t>(Id),
                       [handler = std::move(handler)](IMessage& message) mutable -> IMessageResult* {
                           PUZZLE_ASSERT(&message.PoolType() == &PoolTypeId::Of<Payload>(),
                                         "a message was sent in another payload kind than its id's");
                           auto& payload = static_cast<Payload&>(message);
                           if constexpr (std::is_void_v<Result>) {
                               handler(payload);
                               return nullptr;
                           } else {
                               return static_cast<Result*>(handler(payload));
                           }
                       });
    }
    void RemoveHandler(MessageId id) { RemoveHandler(static_cast<std::uint16_t>(id)); }
    const MessageHandler* TryGetHandler(MessageId id) const
    {
        return TryGetHandler(static_cast<std::uint16_t>(id));
    }
    // Removes every handler (a module's Release uses it).
    void ClearHandlers();
    const MessageHandlerMap* HandlerMap() const override { return &m_handlers; }

protected:
    // Appends this table to the current dispatcher's list.
    void RegisterWithDispatcher();

private:
    // The untyped table the dispatcher sees; game code registers through the
    // typed RegisterHandler<Id> above.
    void RegisterHandler(std::uint16_t id, MessageHandler handler) override;
    void RemoveHandler(std::uint16_t id) override;
    const MessageHandler* TryGetHandler(std::uint16_t id) const override;

    MessageHandlerMap m_handlers;
};

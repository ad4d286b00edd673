#pragma once
// IMessageHandlerTable: what the dispatcher asks of a module: the handler of an
// id. This is the bus's untyped inside; modules register typed handlers through
// MessageModule::RegisterHandler<Id>, which checks the payload kind (debug
// builds) and casts it once, so no handler casts a message itself.

#include <cstdint>
#include <functional>

class IMessage;
class IMessageResult;
class MessageHandlerMap;

using MessageHandler = std::function<IMessageResult*(IMessage&)>;

class IMessageHandlerTable {
public:
    virtual ~IMessageHandlerTable() = default;

    // Adds the handler unless the id already has one (the first one stays).
    virtual void RegisterHandler(std::uint16_t id, MessageHandler handler) = 0;
    virtual void RemoveHandler(std::uint16_t id) = 0;
    // The handler of `id`, or null when there is none. The pointer stays valid
    // until that handler is removed.
    virtual const MessageHandler* TryGetHandler(std::uint16_t id) const = 0;
    // The table's handlers when they live in a MessageHandlerMap that outlives
    // the registration; the dispatcher then probes it directly, saving a
    // virtual call per table on every send. Null: use TryGetHandler.
    virtual const MessageHandlerMap* HandlerMap() const { return nullptr; }
};

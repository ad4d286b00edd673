#pragma once
// MessageWatch: a message table that writes down the sends of the ids it is
// told to watch (with their int payloads) and answers none of them.

#include "game/core/MessageModule.h"

#include <map>
#include <vector>

class MessageWatch final : public MessageModule {
public:
    void Watch(MessageId id);
    const std::vector<std::vector<int>>& Sent(MessageId id) const;

private:
    std::map<MessageId, std::vector<std::vector<int>>> m_sent;
};

/*
 * Files the int payload of each watched message under its id, in the order sent; a message of
 * another type adds an empty list, so it still counts.
 */
#include "e2e/support/MessageWatch.h"

#include "game/core/Messages.h"

void MessageWatch::Watch(MessageId id)
{
    m_sent[id];
    RegisterHandler(id, [this, id](IMessage& message) -> IMessageResult* {
        std::vector<int> ints;
        if (auto* one = dynamic_cast<IntMessage*>(&message))
            ints = {one->Value};
        else if (auto* two = dynamic_cast<Int2Message*>(&message))
            ints = {two->Value1, two->Value2};
        else if (auto* three = dynamic_cast<Int3Message*>(&message))
            ints = {three->Value1, three->Value2, three->Value3};
        m_sent[id].push_back(std::move(ints));
        return nullptr;
    });
}

const std::vector<std::vector<int>>& MessageWatch::Sent(MessageId id) const
{
    // Static, because a reference to it is returned.
    static const std::vector<std::vector<int>> none;
    auto it = m_sent.find(id);
    return it == m_sent.end() ? none : it->second;
}

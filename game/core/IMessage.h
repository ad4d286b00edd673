#pragma once
// IMessage: a pooled payload travelling on the bus with its MessageId.
// A message lives from its kind's Create to the end of its dispatch; then it
// is reset and pooled, so a handler never keeps it.

#include "game/core/IPoolable.h"
#include "game/core/MessageId.h"

class IMessage : public IPoolable {
public:
    MessageId Id() const { return m_id; }
    void SetId(MessageId id) { m_id = id; }

private:
    MessageId m_id {};
};

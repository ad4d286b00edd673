#pragma once
// IMessageResult: a handler's pooled answer, readable as any basic type.
// It lives until the dispatcher's next tick: read it at once, never keep it.

#include "game/core/IPoolable.h"

#include <cstdint>
#include <string>

class IMessageResult : public IPoolable {
public:
    virtual std::int64_t AsLong() const = 0;
    virtual int AsInt() const = 0;
    virtual bool AsBool() const = 0;
    virtual std::string AsString() const = 0;
    virtual float AsFloat() const = 0;
};

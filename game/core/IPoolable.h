#pragma once
// IPoolable: the contract of every object that lives in a pool.
//
// An object is either in use (InPool false, owned by whoever took it) or
// resting (InPool true, owned by its pool). Callers hold plain pointers.

#include "game/core/PoolTypeId.h"

class IPoolable {
public:
    virtual ~IPoolable() = default;

    // The class whose pool takes this object back (normally its own class).
    virtual const PoolTypeId& PoolType() const = 0;
    // Clears the object's state; called on every release.
    virtual void Reset() = 0;
    // Disposes an object that a pool refuses (full, cleared, or no pool). The
    // pool gives up the object, so the default deletes it: that is how messages
    // and results are "dropped". Visual objects may detach themselves first.
    virtual void Destroy() { delete this; }

    // True while the object rests in a pool.
    bool InPool() const { return m_inPool; }
    void SetInPool(bool inPool) { m_inPool = inPool; }

private:
    bool m_inPool = false;
};

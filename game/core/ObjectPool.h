#pragma once
// ObjectPool: a first-in-first-out store of resting objects of one class.
// The pool owns its resting objects; those it refuses are destroyed.

#include "game/core/IPoolable.h"

#include <vector>

class ObjectPool {
public:
    static constexpr int DefaultCapacity = 30000;

    explicit ObjectPool(const PoolTypeId& type, int capacity = DefaultCapacity);
    virtual ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Hands out an object that is no longer in the pool (InPool false).
    virtual IPoolable* Take() = 0;
    // Resets the object, then keeps it unless it already rests here (double
    // release is harmless) or the pool is full (then it is destroyed).
    virtual void Release(IPoolable* obj);
    // Destroys every resting object.
    virtual void Clear();

    const PoolTypeId& Type() const { return m_type; }
    // The most objects kept resting.
    int Capacity() const { return m_capacity; }
    void SetCapacity(int capacity) { m_capacity = capacity; }
    // How many objects this pool has made.
    int Created() const { return m_created; }
    void SetCreated(int created) { m_created = created; }
    int RestingCount() const { return static_cast<int>(m_count); }

protected:
    // The oldest resting object, taken out of the queue; null when empty.
    IPoolable* TakeOldest();

private:
    void Append(IPoolable* obj);
    void Grow();

    const PoolTypeId& m_type;
    int m_capacity = DefaultCapacity;
    int m_created = 0;
    // Ring buffer whose size is a power of two (indices wrap with a mask): it
    // grows by doubling and never shrinks, so a steady flow of take and
    // release allocates nothing (a std::deque would).
    std::vector<IPoolable*> m_ring;
    std::size_t m_head = 0;
    std::size_t m_count = 0;
};

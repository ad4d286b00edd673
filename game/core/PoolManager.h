#pragma once
// PoolManager: one pool per pooled class, reached through a static API.
//
// The state lives in one PoolManager object per run, made by whoever runs the
// game (the app root, or a test that wants a fresh start); it is the current
// one while it lives (ScopedCurrent). Destroying a manager destroys its pools
// and the objects resting in them; objects in use belong to their holders.
// Without a manager nothing is pooled: Take makes a new object and Release
// destroys it.

#include "engine/core/ScopedCurrent.h"
#include "game/core/ObjectPool.h"
#include "game/core/TypePool.h"

#include <memory>
#include <vector>

class PoolManager : public engine::ScopedCurrent<PoolManager> {
public:
    // An object of class T from its pool; the pool is made (capacity 30000)
    // on first use. T needs a parameterless constructor.
    template <class T>
    static T* Take()
    {
        PoolManager* pools = Current();
        return pools ? static_cast<T*>(pools->PoolFor(PoolTypeId::Of<T>(), &MakeNew<T>).Take()) : new T();
    }

    // Gives an object back to the pool of its PoolType(). Null does nothing.
    // Without such a pool the warning "pools not have type list <name>" is
    // logged and the object is destroyed.
    static void Release(IPoolable* obj);

    // Sets the capacity of T's pool, making the pool with that capacity if needed.
    template <class T>
    static void SetCapacity(int capacity)
    {
        if (PoolManager* pools = Current())
            pools->PoolFor(PoolTypeId::Of<T>(), &MakeNew<T>, capacity).SetCapacity(capacity);
    }

    // Destroys the objects resting in the pool of `type`; without such a pool
    // the line "字典中不存在的类型 == <name>" is logged.
    static void Clear(const PoolTypeId& type);
    template <class T>
    static void Clear() { Clear(PoolTypeId::Of<T>()); }

    // The pool of `type`, or null when none was made.
    static ObjectPool* FindPool(const PoolTypeId& type);
    template <class T>
    static ObjectPool* FindPool() { return FindPool(PoolTypeId::Of<T>()); }

    // Every existing pool, in the order of the classes' first use.
    static std::vector<ObjectPool*> Pools();

private:
    template <class T>
    static IPoolable* MakeNew() { return new T(); }

    ObjectPool& PoolFor(const PoolTypeId& type, TypePool::Factory factory,
                        int capacity = ObjectPool::DefaultCapacity);
    ObjectPool* Find(const PoolTypeId& type) const;

    // Indexed by PoolTypeId::Index(); null where a class has no pool.
    std::vector<std::unique_ptr<ObjectPool>> m_pools;
};

/*
 * Hands out the oldest resting object, or calls the factory when none rests.
 */
#include "game/core/TypePool.h"

TypePool::TypePool(const PoolTypeId& type, Factory factory, int capacity)
    : ObjectPool(type, capacity), m_factory(factory)
{
}

IPoolable* TypePool::Take()
{
    IPoolable* obj = TakeOldest();
    if (!obj) {
        SetCreated(Created() + 1);
        obj = m_factory();
    }
    // Clears the mark on both paths, so reused and new objects leave in the same state.
    obj->SetInPool(false);
    return obj;
}

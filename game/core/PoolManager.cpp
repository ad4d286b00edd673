/*
 * Routes objects to and from per-class pools kept in a vector of owning slots. PoolFor makes a
 * pool when a class is first taken or given a capacity, while Release, Clear and FindPool only
 * look one up.
 */
#include "game/core/PoolManager.h"

#include "engine/core/Log.h"

#include <string>

void PoolManager::Release(IPoolable* obj)
{
    if (!obj)
        return;
    if (!Current()) {
        obj->Destroy();
        return;
    }
    ObjectPool* pool = Current()->Find(obj->PoolType());
    if (!pool) {
        engine::Log::Warning("pools not have type list " + obj->PoolType().Name());
        obj->Destroy();
        return;
    }
    pool->Release(obj);
}

void PoolManager::Clear(const PoolTypeId& type)
{
    ObjectPool* pool = FindPool(type);
    if (!pool) {
        engine::Log::Warning("字典中不存在的类型 == " + type.Name());
        return;
    }
    pool->Clear();
}

ObjectPool* PoolManager::FindPool(const PoolTypeId& type)
{
    return Current() ? Current()->Find(type) : nullptr;
}

std::vector<ObjectPool*> PoolManager::Pools()
{
    std::vector<ObjectPool*> pools;
    if (!Current())
        return pools;
    for (const auto& pool : Current()->m_pools) {
        if (pool)
            pools.push_back(pool.get());
    }
    return pools;
}

ObjectPool& PoolManager::PoolFor(const PoolTypeId& type, TypePool::Factory factory, int capacity)
{
    // Index 4 with two slots grows the vector to five and leaves 2 and 3 null, so lookups must
    // expect null. Growing moves the owning pointers, not the pools, so references to pools stay
    // valid.
    if (type.Index() >= m_pools.size())
        m_pools.resize(type.Index() + 1);
    auto& slot = m_pools[type.Index()];
    if (!slot)
        slot = std::make_unique<TypePool>(type, factory, capacity);
    return *slot;
}

ObjectPool* PoolManager::Find(const PoolTypeId& type) const
{
    return type.Index() < m_pools.size() ? m_pools[type.Index()].get() : nullptr;
}

#include "game/core/PoolManager.h"

#include "engine/core/Log.h"

#include <string>

namespace {
PoolManager* g_current = nullptr;
}

PoolManager::PoolManager() : m_previous(g_current)
{
    g_current = this;
}

PoolManager::~PoolManager()
{
    if (g_current == this)
        g_current = m_previous;
}

PoolManager& PoolManager::Instance()
{
    if (!g_current) {
        // Made on first use when no run owns a manager; lives until exit.
        static PoolManager processManager;
        if (!g_current)
            g_current = &processManager;
    }
    return *g_current;
}

void PoolManager::Release(IPoolable* obj)
{
    if (!obj)
        return;
    ObjectPool* pool = Instance().Find(obj->PoolType());
    if (!pool) {
        engine::Log::Warning("pools not have type list " + obj->PoolType().Name());
        obj->Destroy();
        return;
    }
    pool->Release(obj);
}

void PoolManager::Clear(const PoolTypeId& type)
{
    ObjectPool* pool = Instance().Find(type);
    if (!pool) {
        engine::Log::Warning("字典中不存在的类型 == " + type.Name());
        return;
    }
    pool->Clear();
}

ObjectPool* PoolManager::FindPool(const PoolTypeId& type)
{
    return Instance().Find(type);
}

std::vector<ObjectPool*> PoolManager::Pools()
{
    std::vector<ObjectPool*> pools;
    for (const auto& pool : Instance().m_pools) {
        if (pool)
            pools.push_back(pool.get());
    }
    return pools;
}

ObjectPool& PoolManager::PoolFor(const PoolTypeId& type, TypePool::Factory factory, int capacity)
{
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

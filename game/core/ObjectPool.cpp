/*
 * Queues resting objects in a ring: Release appends at the tail, TakeOldest removes at the head,
 * and Grow doubles a full ring. Clear and the destructor drain it through TakeOldest, destroying
 * each object.
 */
#include "game/core/ObjectPool.h"

ObjectPool::ObjectPool(const PoolTypeId& type, int capacity) : m_type(type), m_capacity(capacity) {}

ObjectPool::~ObjectPool()
{
    while (IPoolable* obj = TakeOldest())
        obj->Destroy();
}

void ObjectPool::Release(IPoolable* obj)
{
    obj->Reset();
    if (obj->InPool())
        return;
    if (static_cast<int>(m_count) >= m_capacity) {
        obj->Destroy();
        return;
    }
    obj->SetInPool(true);
    Append(obj);
}

void ObjectPool::Clear()
{
    while (IPoolable* obj = TakeOldest())
        obj->Destroy();
}

IPoolable* ObjectPool::TakeOldest()
{
    if (m_count == 0)
        return nullptr;
    // The InPool flag is still set here; Take must clear it.
    IPoolable* obj = m_ring[m_head];
    m_head = (m_head + 1) & (m_ring.size() - 1);
    --m_count;
    return obj;
}

void ObjectPool::Append(IPoolable* obj)
{
    if (m_count == m_ring.size())
        Grow();
    // With 16 slots, head 14 and count 3, the slot is 17 & 15 = 1.
    m_ring[(m_head + m_count) & (m_ring.size() - 1)] = obj;
    ++m_count;
}

void ObjectPool::Grow()
{
    std::vector<IPoolable*> bigger(m_ring.empty() ? 16 : m_ring.size() * 2, nullptr);
    for (std::size_t i = 0; i < m_count; ++i)
        bigger[i] = m_ring[(m_head + i) & (m_ring.size() - 1)];
    m_ring.swap(bigger);
    m_head = 0;
}

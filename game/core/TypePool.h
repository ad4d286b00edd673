#pragma once
// TypePool: an ObjectPool that makes new objects of its class when empty.

#include "game/core/ObjectPool.h"

class TypePool : public ObjectPool {
public:
    // Makes one new object of the pooled class.
    using Factory = IPoolable* (*)();

    TypePool(const PoolTypeId& type, Factory factory, int capacity = DefaultCapacity);

    // The oldest resting object, or a new one (Created grows by 1).
    IPoolable* Take() override;

private:
    Factory m_factory;
};

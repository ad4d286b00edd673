#pragma once
// PoolTypeId: the identity of a pooled class. Each class gets a small dense
// index the first time it is asked for, so the pool manager finds a pool with
// one array access instead of a hash of the type's name.

#include <cstddef>
#include <string>
#include <typeinfo>

class PoolTypeId {
public:
    // The id of class T; the same object for every call.
    template <class T>
    static const PoolTypeId& Of()
    {
        static const PoolTypeId id(typeid(T));
        return id;
    }

    std::size_t Index() const { return m_index; }
    // Readable class name ("IntMessage"), used in log lines.
    const std::string& Name() const { return m_name; }

    PoolTypeId(const PoolTypeId&) = delete;
    PoolTypeId& operator=(const PoolTypeId&) = delete;

private:
    explicit PoolTypeId(const std::type_info& type);

    std::size_t m_index = 0;
    std::string m_name;
};

#pragma once
// PoolTypeId: the identity of a pooled class. Each class gets a small dense
// index the first time it is asked for, so the pool manager finds a pool with
// one array access instead of a hash of the type's name.
//
// The name in log lines is the class's own ("IntMessage"): a class made from a
// template says it with `static constexpr const char* PoolName`.

#include <cstddef>
#include <string>
#include <typeinfo>

class PoolTypeId {
public:
    // The id of class T; the same object for every call.
    template <class T>
    static const PoolTypeId& Of()
    {
        if constexpr (requires { T::PoolName; }) {
            static const PoolTypeId id(T::PoolName);
            return id;
        } else {
            static const PoolTypeId id(typeid(T));
            return id;
        }
    }

    std::size_t Index() const { return m_index; }
    // Readable class name ("IntMessage"), used in log lines.
    const std::string& Name() const { return m_name; }

    PoolTypeId(const PoolTypeId&) = delete;
    PoolTypeId& operator=(const PoolTypeId&) = delete;

private:
    explicit PoolTypeId(const std::type_info& type);
    explicit PoolTypeId(const char* name);

    std::size_t m_index = 0;
    std::string m_name;
};

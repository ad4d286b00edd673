#include "game/core/PoolTypeId.h"

#include <atomic>
#include <cstdlib>
#include <memory>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define PUZZLE_HAS_CXXABI 1
#endif

namespace {

// Atomic only so that a class first named on a worker thread cannot race;
// pools themselves are used on the main thread.
std::atomic<std::size_t> g_nextIndex { 0 };

std::string FullName(const std::type_info& type)
{
#ifdef PUZZLE_HAS_CXXABI
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && demangled)
        return demangled.get();
#endif
    return type.name();
}

// The class name without its namespaces ("IntMessage", "GameEffect"), as the
// log lines show it.
std::string ReadableName(const std::type_info& type)
{
    std::string name = FullName(type);
    const std::size_t templateStart = name.find('<');
    const std::size_t scope = name.rfind("::", templateStart);
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace

PoolTypeId::PoolTypeId(const std::type_info& type) : m_index(g_nextIndex++), m_name(ReadableName(type)) {}

PoolTypeId::PoolTypeId(const char* name) : m_index(g_nextIndex++), m_name(name) {}

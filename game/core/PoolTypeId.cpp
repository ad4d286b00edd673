#include "game/core/PoolTypeId.h"

#include <cstdlib>
#include <memory>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define PUZZLE_HAS_CXXABI 1
#endif

namespace {

std::size_t g_nextIndex = 0;

std::string ReadableName(const std::type_info& type)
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

} // namespace

PoolTypeId::PoolTypeId(const std::type_info& type) : m_index(g_nextIndex++), m_name(ReadableName(type)) {}

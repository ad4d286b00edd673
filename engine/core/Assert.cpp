/*
 * Puts the failed condition, its message and its place in one error line, logged first because
 * abort() never returns.
 */
#include "engine/core/Assert.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <string>

namespace engine {

void AssertionFailed(const char* condition, const char* message, const char* file, int line)
{
    Log::Error(std::string(message) + " (" + condition + " failed at " + file + ":" + std::to_string(line) + ")");
    std::abort();
}

} // namespace engine

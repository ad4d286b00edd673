#include "engine/core/ProcessClock.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

namespace {

// Taken while the program is loaded, in case /proc cannot be read.
const auto g_loadedAt = std::chrono::steady_clock::now();

} // namespace

std::optional<double> ProcessClock::StartSeconds()
{
    std::ifstream file("/proc/self/stat");
    std::string line;
    if (!std::getline(file, line))
        return std::nullopt;
    // The name (field 2) may hold spaces; the fields after it follow its ')'.
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22; ++i) // fields 3 to 21, then 22: starttime
        rest >> field;
    unsigned long long ticks = 0;
    if (!(rest >> ticks))
        return std::nullopt;
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ProcessClock::MsSinceStart()
{
    timespec now {};
    if (const std::optional<double> start = StartSeconds(); start && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        const double nowSeconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
        return (nowSeconds - *start) * 1000.0;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_loadedAt).count();
}

} // namespace engine

/*
 * Works out how long the process has run by subtracting its start from the boot-time clock. The
 * start is the kernel's tick from /proc/self/stat, replaced by the launcher's finer moment from
 * the environment when that one fits. Both count from boot, which is what lets them be compared.
 * If the kernel's figure cannot be read, MsSinceStart measures from the load time on the steady
 * clock instead.
 */
#include "engine/core/ProcessClock.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

namespace {

// Taken while the program is loaded, in case /proc cannot be read.
const auto g_loadedAt = std::chrono::steady_clock::now();

// One kernel tick, and room for the fork before the launcher's exec.
constexpr double LaunchWindowSeconds = 0.05;

} // namespace

std::optional<double> ProcessClock::KernelStartSeconds()
{
    std::ifstream file("/proc/self/stat");
    std::string line;
    if (!std::getline(file, line))
        return std::nullopt;
    // The name (field 2) may hold spaces; the fields after it follow its ')'.
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    // Skips the ')' and the space after it, so the first field read is number 3.
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22; ++i) // fields 3 to 21, then 22: starttime
        rest >> field;
    unsigned long long ticks = 0;
    if (!(rest >> ticks))
        return std::nullopt;
    // At 100 ticks a second, 12345 ticks become 123.45 seconds.
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ProcessClock::BootSecondsNow()
{
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::optional<double> ProcessClock::PlausibleLaunch(const char* text, double kernelStart, double now)
{
    if (!text || !*text)
        return std::nullopt;
    char* end = nullptr;
    const unsigned long long ns = std::strtoull(text, &end, 10);
    // Trailing characters spoil the whole value: "12x" is refused, not read as 12.
    if (*end != '\0')
        return std::nullopt;
    const double launched = static_cast<double>(ns) / 1e9;
    // With a kernel start of 100.00, launches from 100.00 to 100.05 pass, provided they are not
    // later than now. A value inherited from a much earlier launch falls before the start and is
    // refused.
    if (launched < kernelStart || launched > kernelStart + LaunchWindowSeconds || launched > now)
        return std::nullopt;
    return launched;
}

std::optional<double> ProcessClock::StartSeconds()
{
    const std::optional<double> kernelStart = KernelStartSeconds();
    if (!kernelStart)
        return std::nullopt;
    if (const auto launched = PlausibleLaunch(std::getenv(LaunchVariable), *kernelStart, BootSecondsNow()))
        return launched;
    return kernelStart;
}

double ProcessClock::MsSinceStart()
{
    if (const std::optional<double> start = StartSeconds())
        return (BootSecondsNow() - *start) * 1000.0;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_loadedAt).count();
}

} // namespace engine

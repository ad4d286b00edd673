#include "app/RunStats.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Taken while the program is loaded, in case /proc cannot be read.
const auto g_loadedAt = std::chrono::steady_clock::now();

// The kernel's start time of this process in seconds since boot; the clock
// it is counted on is CLOCK_BOOTTIME, in ticks (usually 10 ms).
std::optional<double> ProcessStartSeconds()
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
    // Fields 3 to 21, then field 22: starttime.
    for (int i = 3; i < 22; ++i)
        rest >> field;
    unsigned long long ticks = 0;
    if (!(rest >> ticks))
        return std::nullopt;
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace

void RunStats::AfterFrame(std::uint64_t framesDrawn, bool interactive, bool playable)
{
    m_drawnCounts.push_back(framesDrawn);
    if (m_drawnCounts.size() > RecentFrames + 1)
        m_drawnCounts.pop_front();
    if (interactive && !m_firstInteractiveMs)
        m_firstInteractiveMs = MsSinceProcessStart();
    if (playable && !m_firstPlayableMs)
        m_firstPlayableMs = MsSinceProcessStart();
}

std::uint64_t RunStats::DrawnInLastFrames() const
{
    if (m_drawnCounts.empty())
        return 0;
    // With fewer frames than that run, the first frame's drawing counts too.
    const std::uint64_t before = m_drawnCounts.size() > RecentFrames ? m_drawnCounts.front() : 0;
    return m_drawnCounts.back() - before;
}

std::string RunStats::Line(std::uint64_t framesRun, std::uint64_t framesDrawn) const
{
    auto ms = [](const std::optional<double>& value) {
        char text[32] = "none";
        if (value)
            std::snprintf(text, sizeof text, "%.1f", *value);
        return std::string(text);
    };
    char line[256];
    std::snprintf(line, sizeof line,
                  "frames-run %llu frames-drawn %llu drawn-in-last-%zu %llu first-interactive-ms %s "
                  "first-playable-ms %s peak-rss-mb %.1f",
                  static_cast<unsigned long long>(framesRun), static_cast<unsigned long long>(framesDrawn),
                  RecentFrames, static_cast<unsigned long long>(DrawnInLastFrames()),
                  ms(m_firstInteractiveMs).c_str(), ms(m_firstPlayableMs).c_str(), PeakResidentMb());
    return line;
}

double RunStats::MsSinceProcessStart()
{
    timespec now {};
    const std::optional<double> start = ProcessStartSeconds();
    if (start && clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return (static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - *start) * 1000.0;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_loadedAt).count();
}

double RunStats::PeakResidentMb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
}

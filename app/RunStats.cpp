/*
 * Gathers timings and drawn-frame totals after each frame and formats them as one line at the end.
 * Each first-time figure is set once, by the first frame that meets its condition, and stays empty
 * until then. The drawn count passed in is a running total, so the recent figure comes from
 * subtracting two stored totals.
 */
#include "app/RunStats.h"

#include "engine/core/ProcessClock.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

void RunStats::AfterFrame(std::uint64_t framesDrawn, bool interactive, bool playable)
{
    const double now = MsSinceProcessStart();
    // Start-up has figures of its own; from the first interactive frame on, each frame counts.
    if (m_firstInteractiveMs)
        m_longestFrameMs = std::max(m_longestFrameMs, now - m_lastFrameEndMs);
    // Updated during start-up too, so the first gap measured begins at the end of the first
    // interactive frame, not at zero.
    m_lastFrameEndMs = now;
    m_drawnCounts.push_back(framesDrawn);
    // Keeps 61 totals, because the difference across 60 frames needs the total from just before
    // them.
    if (m_drawnCounts.size() > RecentFrames + 1)
        m_drawnCounts.pop_front();
    if (framesDrawn > 0 && !m_firstFrameMs)
        m_firstFrameMs = MsSinceProcessStart();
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
    // With an oldest total of 40 and a newest of 75, 35 of the last 60 frames were drawn.
    return m_drawnCounts.back() - before;
}

std::string RunStats::Line(std::uint64_t framesRun, std::uint64_t framesDrawn, double adsLongestMs) const
{
    auto ms = [](const std::optional<double>& value) {
        char text[32] = "none";
        if (value)
            std::snprintf(text, sizeof text, "%.1f", *value);
        return std::string(text);
    };
    char line[256];
    // The temporary strings from ms live until this whole statement ends, so their c_str()
    // pointers stay valid during the call.
    std::snprintf(line, sizeof line,
                  "frames-run %llu frames-drawn %llu drawn-in-last-%zu %llu first-frame-ms %s first-interactive-ms %s "
                  "first-playable-ms %s longest-frame-ms %.2f ads-longest-ms %.3f peak-rss-mb %.1f",
                  static_cast<unsigned long long>(framesRun), static_cast<unsigned long long>(framesDrawn),
                  RecentFrames, static_cast<unsigned long long>(DrawnInLastFrames()), ms(m_firstFrameMs).c_str(),
                  ms(m_firstInteractiveMs).c_str(), ms(m_firstPlayableMs).c_str(), m_longestFrameMs, adsLongestMs,
                  PeakResidentMb());
    return line;
}

double RunStats::MsSinceProcessStart() { return engine::ProcessClock::MsSinceStart(); }

double RunStats::PeakResidentMb()
{
    // Zeroed first, so a failed getrusage reports 0.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
}

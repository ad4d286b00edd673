#pragma once
// RunStats: the figures `--stats` prints at the end of a run, on one line:
//
//   frames-run N frames-drawn N drawn-in-last-60 N first-frame-ms X first-interactive-ms X
//   first-playable-ms X longest-frame-ms X ads-longest-ms X peak-rss-mb X
//
// drawn-in-last-60   frames drawn among the last 60 frames run; 0 on an idle screen
// first-frame        from the process's start to the end of the first frame
//                    drawn (in a window: presented); compare with the bare
//                    SDL2 program bench/sdl_first_frame
// first-interactive  from the process's start (the kernel's start time of the
//                    process, so loading the program counts) to the end of the
//                    first frame in which the session is interactive
//                    (GameSession::IsInteractive); "none" if that never happened
// first-playable     the same to the first frame in which a touch moves a piece
//                    when the play window is on top (GameSession::IsPlayable)
// longest-frame      the longest time from the end of one frame to the end of
//                    the next after the first interactive frame: the longest
//                    the main thread kept the player waiting (headless frames
//                    run back to back, so it is the frame's own work)
// ads-longest        the longest the ads layer held the main thread in one
//                    frame (AdsFrameTimer: the driver's frame work, the ads
//                    module's answers, the ad windows, the callbacks they run)
// peak-rss           the largest resident memory of the process (getrusage)

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

class RunStats {
public:
    // Call after every frame with the session's counters and state.
    void AfterFrame(std::uint64_t framesDrawn, bool interactive, bool playable);

    std::string Line(std::uint64_t framesRun, std::uint64_t framesDrawn, double adsLongestMs = 0.0) const;

    std::optional<double> FirstFrameMs() const { return m_firstFrameMs; }
    std::optional<double> FirstInteractiveMs() const { return m_firstInteractiveMs; }
    std::optional<double> FirstPlayableMs() const { return m_firstPlayableMs; }
    double LongestFrameMs() const { return m_longestFrameMs; }
    std::uint64_t DrawnInLastFrames() const;

    // Milliseconds since the process started.
    static double MsSinceProcessStart();
    // The peak resident memory of the process so far, in MiB.
    static double PeakResidentMb();

    static constexpr std::size_t RecentFrames = 60;

private:
    std::optional<double> m_firstFrameMs;
    std::optional<double> m_firstInteractiveMs;
    std::optional<double> m_firstPlayableMs;
    double m_lastFrameEndMs = 0.0;
    double m_longestFrameMs = 0.0;
    std::deque<std::uint64_t> m_drawnCounts; // frames drawn after each of the last frames
};

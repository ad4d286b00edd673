#pragma once
// RunStats: the figures `--stats` prints at the end of a run, on one line:
//
//   frames-run N frames-drawn N drawn-in-last-60 N first-frame-ms X first-interactive-ms X
//   first-playable-ms X peak-rss-mb X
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
// peak-rss           the largest resident memory of the process (getrusage)

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

class RunStats {
public:
    // Call after every frame with the session's counters and state.
    void AfterFrame(std::uint64_t framesDrawn, bool interactive, bool playable);

    std::string Line(std::uint64_t framesRun, std::uint64_t framesDrawn) const;

    std::optional<double> FirstFrameMs() const { return m_firstFrameMs; }
    std::optional<double> FirstInteractiveMs() const { return m_firstInteractiveMs; }
    std::optional<double> FirstPlayableMs() const { return m_firstPlayableMs; }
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
    std::deque<std::uint64_t> m_drawnCounts; // frames drawn after each of the last frames
};

#pragma once
// AdsFrameTimer: how long the ads layer holds the main thread, per frame: the
// driver's frame work (the services' events, the polls, the banners' places),
// the ads module's answers (showing an ad builds its window) and the ad
// windows' ticks, summed over one frame; the longest such frame of the run is
// what `--stats` reports as ads-longest-ms. Scopes inside scopes count once.

#include <chrono>

class AdsFrameTimer {
public:
    class Scope {
    public:
        explicit Scope(AdsFrameTimer* timer);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        AdsFrameTimer* m_timer;
    };

    // Ends the frame's sum (the driver calls it last in its frame).
    void EndFrame();
    double LongestMs() const { return m_longestMs; }

private:
    using Clock = std::chrono::steady_clock;

    int m_depth = 0;
    Clock::time_point m_start;
    double m_frameMs = 0.0;
    double m_longestMs = 0.0;
};

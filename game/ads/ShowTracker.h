#pragma once
// ShowTracker: one show of a full-screen ad, from Show to its one outcome.
// Whatever events the ad service raises, and in whatever order, a show ends
// once: Finished when it was closed after what it promised (a rewarded ad:
// the reward; other formats: being seen), Cancelled when it was closed
// without it, failed to show, or never opened within OpenTimeoutSeconds.
// Later events of the same show, and events of an older one, give nothing.

#include "game/ads/AdUnitState.h"

#include <optional>

class ShowTracker {
public:
    static constexpr double OpenTimeoutSeconds = 5.0;

    explicit ShowTracker(bool rewardNeeded) : m_rewardNeeded(rewardNeeded) {}

    // A new show at `now`; its token names it in the events that follow.
    int Begin(double now);
    bool Showing() const { return m_showing; }
    int Current() const { return m_token; }

    void Opened(int token);
    void Rewarded(int token);
    std::optional<AdUnitState> Closed(int token);
    std::optional<AdUnitState> Failed(int token);
    // Cancelled, once, when the show has not opened by its deadline.
    std::optional<AdUnitState> CheckTimeout(double now);

private:
    std::optional<AdUnitState> End(int token, AdUnitState outcome);

    bool m_rewardNeeded = false;
    int m_token = 0;
    bool m_showing = false;
    bool m_opened = false;
    bool m_rewarded = false;
    double m_openDeadline = 0.0;
};

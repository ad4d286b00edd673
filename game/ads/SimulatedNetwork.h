#pragma once
// SimulatedNetwork: what makes a simulated ad service behave like a real
// network: its own thread (AdServiceWorker) and time, a load that takes the
// format's latency and gets an ad only at the format's fill rate (a seeded
// draw, so a run with the same seed fills the same loads), loaded ads that go
// stale, and the house ad each loaded ad carries. Both simulated services
// are built on one each.

#include "game/ads/AdFormat.h"
#include "game/ads/AdServiceWorker.h"
#include "game/ads/IAdPresenter.h"
#include "game/ads/SimulatedAdSettings.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <random>

class SimulatedNetwork {
public:
    SimulatedNetwork(const SimulatedServiceSettings& settings, std::uint64_t seed, IAdPresenter& presenter);

    // The outcome of one load, drawn now: whether it fills, when it answers,
    // what it shows.
    struct Answer {
        bool filled = false;
        double due = 0.0;
        HouseAd ad = HouseAd::SpecialSeries;
    };
    // Any thread: the game's loads and those the service starts by itself.
    Answer DrawLoad(AdFormat format);
    // When an ad loaded now goes stale, in the network's time.
    double ExpiryFromNow() const;
    // "Now" for the network: the due time of the event being raised, else the
    // service's time.
    double EventTime() const;

    double Now() const { return m_worker.Now(); }
    // Runs `event` on the network's thread at `due` (see AdServiceWorker).
    void Post(double due, std::function<void()> event) { m_worker.Post(due, std::move(event)); }
    // Right away: at the network's next moment.
    void PostNow(std::function<void()> event) { m_worker.Post(Now(), std::move(event)); }
    void AdvanceTo(double now, bool wait) { m_worker.AdvanceTo(now, wait); }

    IAdPresenter& Presenter() const { return m_presenter; }

private:
    SimulatedServiceSettings m_settings;
    IAdPresenter& m_presenter;
    std::mutex m_drawLock;
    std::mt19937_64 m_random;
    AdServiceWorker m_worker; // last: its thread stops first
};

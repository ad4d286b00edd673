/*
 * Draws the outcome of each simulated load and dates answers and expiries in the network's time.
 */
#include "game/ads/SimulatedNetwork.h"

#include <cmath>

SimulatedNetwork::SimulatedNetwork(const SimulatedServiceSettings& settings, std::uint64_t seed,
                                   IAdPresenter& presenter)
    : m_settings(settings), m_presenter(presenter), m_random(seed)
{
}

SimulatedNetwork::Answer SimulatedNetwork::DrawLoad(AdFormat format)
{
    std::lock_guard lock(m_drawLock);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Answer answer;
    answer.filled = unit(m_random) < m_settings.FillRate(format);
    answer.due = EventTime() + m_settings.Latency(format);
    // Drawn even without a fill, so the fill result does not change how far the generator moves.
    answer.ad = static_cast<HouseAd>(std::uniform_int_distribution<int>(0, HouseAdCount - 1)(m_random));
    return answer;
}

double SimulatedNetwork::EventTime() const
{
    const double raisedAt = AdServiceWorker::RaisedAt();
    // Inside an event, time counts from its due time: due at 5.0 but run at 5.2, a load with
    // latency 1.0 answers at 6.0.
    return std::isfinite(raisedAt) ? raisedAt : Now();
}

double SimulatedNetwork::ExpiryFromNow() const { return EventTime() + m_settings.expirySeconds; }

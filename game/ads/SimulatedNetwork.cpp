#include "game/ads/SimulatedNetwork.h"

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
    answer.due = Now() + m_settings.Latency(format);
    answer.ad = static_cast<HouseAd>(std::uniform_int_distribution<int>(0, HouseAdCount - 1)(m_random));
    return answer;
}

double SimulatedNetwork::ExpiryFromNow() const { return Now() + m_settings.expirySeconds; }

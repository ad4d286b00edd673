#pragma once
// SimulatedPrimaryAds: the primary ad service of the desktop build, a
// simulated network (SimulatedNetwork) with the primary settings. It starts
// after a short moment, loads banners and full-screen ads with their latency
// and fill rate, and shows them as house ads through the presenter.

#include "game/ads/IPrimaryAdService.h"
#include "game/ads/SimulatedNetwork.h"

class SimulatedPrimaryAds final : public IPrimaryAdService {
public:
    static constexpr double StartSeconds = 0.3;

    SimulatedPrimaryAds(const SimulatedServiceSettings& settings, std::uint64_t seed, IAdPresenter& presenter)
        : m_network(settings, seed, presenter) {}

    void Initialize(std::function<void()> done) override;
    std::unique_ptr<IBannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                              BannerPosition position) override;
    void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadDone done) override;

    SimulatedNetwork& Network() { return m_network; }

private:
    SimulatedNetwork m_network;
};

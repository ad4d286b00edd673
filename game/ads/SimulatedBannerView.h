#pragma once
// SimulatedBannerView: a banner of the simulated primary network. A load
// answers after the banner latency, filled at the banner's fill rate; a newer
// load replaces an older one still on its way. A loaded banner is drawn by
// the presenter between Show and Hide.

#include "game/ads/IAdPresenter.h"
#include "game/ads/IBannerView.h"

#include <atomic>
#include <memory>

class SimulatedNetwork;

class SimulatedBannerView final : public IBannerView {
public:
    SimulatedBannerView(SimulatedNetwork& network, BannerSize size, BannerPosition position);
    ~SimulatedBannerView() override;

    void SetEvents(Events events) override { m_events = std::move(events); }
    void Load(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    void SetPosition(BannerPosition position) override;

private:
    // What the network's thread writes and the main thread reads.
    struct Shared {
        std::atomic<int> generation { 0 }; // of the newest load
        std::atomic<bool> loaded { false };
        std::atomic<int> ad { 0 };         // the HouseAd of the loaded banner
    };

    SimulatedNetwork& m_network;
    BannerSize m_size;
    BannerPosition m_position;
    AdFormat m_format;
    int m_place = 0;     // the presenter's banner place
    bool m_shown = false;
    bool m_destroyed = false;
    Events m_events;
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};

#pragma once
// HouseAdPresenter: how the game shows the simulated services' ads: every
// full-screen ad in a HouseAdWnd of its own (an app-open ad and a video can
// be on screen together, the later one on top), with the game's music held
// while any covers the game; every banner on the BannerLayer.

#include "game/ads/BannerLayer.h"
#include "game/ads/HouseAdWnd.h"
#include "game/ads/IAdPresenter.h"
#include "game/ads/SimulatedAdSettings.h"

#include <memory>
#include <vector>

class HouseAdPresenter final : public IAdPresenter {
public:
    explicit HouseAdPresenter(const SimulatedAdSettings& settings);
    ~HouseAdPresenter() override;

    bool ShowFullScreen(AdFormat format, HouseAd ad, Ended ended) override;
    int AddBanner() override { return m_banners.Add(); }
    void ShowBanner(int banner, BannerPosition position, BannerSize size, HouseAd ad) override;
    void HideBanner(int banner) override { m_banners.Hide(banner); }
    void RemoveBanner(int banner) override { m_banners.Remove(banner); }

    void Arrange() override { m_banners.Arrange(); }
    // Full-screen ads on screen now.
    int Covering() const { return m_covering; }
    BannerLayer& Banners() { return m_banners; }

private:
    HouseAdWnd& FreeWindow();
    HouseAdWnd::Timing TimingOf(AdFormat format) const;
    static void HoldMusic(bool held);

    SimulatedAdSettings m_settings;
    std::vector<std::unique_ptr<HouseAdWnd>> m_windows;
    BannerLayer m_banners;
    int m_covering = 0;
};

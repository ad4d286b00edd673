#pragma once
// FallbackBannerAds: the fallback service's banner, a standard strip always
// at the bottom. It loads like BannerAds (the identifiers only count the
// attempts, BannerUnit), subscribes to the service's banner events on its first load, and
// is displayed by its slot while the primary banner has nothing.

#include "game/ads/AdFormat.h"
#include "game/ads/BannerUnit.h"

class IFallbackAdService;

class FallbackBannerAds final : public BannerUnit {
public:
    FallbackBannerAds(IFallbackAdService& service, BannerSize size, std::vector<std::string> ids, bool showOnLoad);

    // The game takes the banner away: hidden, and no longer wanted.
    void Hide() override;
    void Show() override;
    // The slot's own display and hiding; the game's wish stays as it is.
    void Display();
    void Conceal();

protected:
    void StartLoad(const std::string& id) override;
    bool LoadsById() const override { return false; }
    void OnAllIdsFailed() override;

private:
    void OnLoaded();

    IFallbackAdService& m_service;
    BannerSize m_size;
    bool m_eventsBound = false;
};

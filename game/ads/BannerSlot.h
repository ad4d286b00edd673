#pragma once
// BannerSlot: a banner place of the game: the primary service's banner, and
// for the bottom place also the fallback service's banner once that service
// has started. Each poll shows the fallback banner exactly while the primary
// one has nothing and the game wants the banner.

#include "game/ads/BannerAds.h"
#include "game/ads/FallbackBannerAds.h"

#include <memory>

class BannerSlot {
public:
    BannerSlot(IPrimaryAdService& service, BannerPosition position, BannerSize size, std::vector<std::string> ids,
               bool showOnLoad);

    // Only a bottom slot takes a fallback; it always sits at the bottom.
    void AddFallback(IFallbackAdService& service, BannerPosition position, BannerSize size,
                     std::vector<std::string> ids, bool showOnLoad);
    void Poll(float deltaSeconds);
    void Hide();
    void Show();
    void SetPosition(BannerPosition position) { m_primary.SetPosition(position); }

    BannerAds& Primary() { return m_primary; }
    FallbackBannerAds* Fallback() const { return m_fallback.get(); }

private:
    BannerAds m_primary;
    std::unique_ptr<FallbackBannerAds> m_fallback;
};

#pragma once
// BannerAds: a banner of the primary ad service at a position and size.
//
//   Load            as every banner (BannerUnit)
//   loaded          Loaded; shown (at the stored position) if wanted, else hidden
//   all ids failed  the view is destroyed; Idle until the retry
//   Hide            hidden, and no longer wanted: a banner that arrives after
//                   the game took it away stays hidden
//
// Each load makes a new view (the old one is destroyed).

#include "game/ads/AdFormat.h"
#include "game/ads/BannerUnit.h"

#include <memory>

class IBannerView;
class IPrimaryAdService;

class BannerAds final : public BannerUnit {
public:
    BannerAds(IPrimaryAdService& service, BannerPosition position, BannerSize size, std::vector<std::string> ids,
              bool showOnLoad);
    ~BannerAds() override;

    void Hide() override;
    void Show() override;
    // Where the banner goes at its next show or load.
    void SetPosition(BannerPosition position) { m_position = position; }
    BannerPosition Position() const { return m_position; }

protected:
    void StartLoad(const std::string& id) override;
    void OnAllIdsFailed() override;

private:
    void OnLoaded();
    void DestroyView();

    IPrimaryAdService& m_service;
    BannerPosition m_position;
    BannerSize m_size;
    std::unique_ptr<IBannerView> m_view;
    int m_load = 0; // the newest load; news of older ones is dropped
};

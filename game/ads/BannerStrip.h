#pragma once
// BannerStrip: one banner as the player sees it, a house ad drawn by the
// game on the banner layer: a strip across the screen (component
// "HouseBanner": the feature's icon, its headline, the ad tag) or the big
// banner (component "HouseBigBanner": its picture and headline). Built on
// first show, rebuilt when the size changes; hidden, it keeps its view.

#include "engine/core/Geometry.h"
#include "engine/ui/Forward.h"
#include "engine/ui/GObjectRef.h"
#include "game/ads/AdFormat.h"
#include "game/ads/IAdPresenter.h"

#include <string>

class BannerStrip {
public:
    static constexpr float StripHeight = 100.0f;
    static constexpr engine::Vec2 BigSize { 600.0f, 500.0f };

    explicit BannerStrip(engine::GComponent& layer) : m_layer(layer) {}
    ~BannerStrip();
    BannerStrip(const BannerStrip&) = delete;
    BannerStrip& operator=(const BannerStrip&) = delete;

    void Show(BannerPosition position, BannerSize size, HouseAd ad);
    void Hide();

    bool Wanted() const { return m_wanted; }
    bool IsBig() const { return m_size == BannerSize::MediumRectangle; }
    BannerPosition Position() const { return m_position; }
    engine::GComponent* View() const;
    // Puts the view at `at` (root units) with `scale`, shown; or hides it.
    void Place(engine::Vec2 at, float scale);
    void Conceal();
    // Writes the texts in the current language.
    void ChangeLge();

private:
    void Build();

    engine::GComponent& m_layer;
    engine::GObjectRef m_view; // owned by the layer
    BannerPosition m_position = BannerPosition::Bottom;
    BannerSize m_size = BannerSize::Adaptive;
    BannerSize m_builtSize = BannerSize::Adaptive;
    HouseAd m_ad = HouseAd::SpecialSeries;
    bool m_wanted = false;
};

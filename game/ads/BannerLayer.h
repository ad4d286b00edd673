#pragma once
// BannerLayer: where the house banners are drawn, a layer on the UI root
// above the windows, and the rule that keeps them off what the player needs:
//
//   strip at the bottom (or top)   the windows' layer shrinks (evenly, centred)
//                                  to leave the strip's height free, as a phone
//                                  app leaves room for its anchored banner
//   big banner                     placed in the space the newest window leaves
//                                  free (BigBannerPlacement), smaller if need
//                                  be; not drawn when there is none
//
// Arrange runs every frame; it changes the picture only when something moved.

#include "engine/core/Geometry.h"
#include "engine/ui/Forward.h"
#include "engine/ui/GObjectRef.h"
#include "game/ads/BannerStrip.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class BannerLayer {
public:
    BannerLayer();
    ~BannerLayer();
    BannerLayer(const BannerLayer&) = delete;
    BannerLayer& operator=(const BannerLayer&) = delete;

    int Add();
    void Show(int banner, BannerPosition position, BannerSize size, HouseAd ad);
    void Hide(int banner);
    void Remove(int banner);

    void Arrange();

    engine::GComponent* Layer() const;
    // The space the windows' layer keeps free at the top and the bottom.
    float ReservedTop() const { return m_reservedTop; }
    float ReservedBottom() const { return m_reservedBottom; }

private:
    void Reserve(float top, float bottom);
    void PlaceBig(BannerStrip& strip);
    std::vector<engine::RectF> Obstacles() const;

    engine::GObjectRef m_layer; // owned by the UI root
    std::map<int, std::unique_ptr<BannerStrip>> m_strips;
    int m_next = 1;
    float m_reservedTop = 0.0f;
    float m_reservedBottom = 0.0f;
    std::string m_language;
};

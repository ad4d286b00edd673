#pragma once
// IBannerView: one banner of the primary ad service, at a position of the
// screen. Load asks for an ad (an old one is replaced); loaded or loadFailed
// come on the service's thread. A loaded banner is on screen between Show and
// Hide; Destroy takes it away for good. All calls on the main thread.

#include "game/ads/AdFormat.h"
#include "game/ads/AdRequest.h"

#include <functional>

class IBannerView {
public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(AdError)> loadFailed;
    };

    virtual ~IBannerView() = default;

    virtual void SetEvents(Events events) = 0;
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual void SetPosition(BannerPosition position) = 0;
};

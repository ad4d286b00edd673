#pragma once
// IPrimaryAdService: the first ad service the game asks. Each ad is an
// object of its own: banner views made by the game, full-screen ads handed
// over by a load. Calls are made on the main thread; everything the service
// answers comes on its own thread.

#include "game/ads/AdFormat.h"
#include "game/ads/AdRequest.h"
#include "game/ads/IBannerView.h"
#include "game/ads/IFullScreenAd.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class IPrimaryAdService {
public:
    // The ad on success; else null and the error.
    using LoadDone = std::function<void(std::shared_ptr<IFullScreenAd> ad, std::optional<AdError> error)>;

    virtual ~IPrimaryAdService() = default;

    // Starts the service; `done` once it is ready (again on later calls).
    virtual void Initialize(std::function<void()> done) = 0;
    virtual std::unique_ptr<IBannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                                      BannerPosition position) = 0;
    // Loads a full-screen ad of `format` (not a banner format) for the unit.
    virtual void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadDone done) = 0;
};

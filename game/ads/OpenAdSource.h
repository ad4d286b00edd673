#pragma once
// OpenAdSource: the app-open ad of the desktop build, behind the platform
// bridge (IOpenAdProvider): one app-open ad of the primary ad service, loaded
// once Start has been called (the services start after the consent answer)
// and again on ReLoadOpenAds. An ad older than MaxAgeSeconds is not offered.

#include "game/ads/AdEventInbox.h"
#include "game/ads/IFullScreenAd.h"
#include "game/platform/IOpenAdProvider.h"

#include <memory>
#include <string>

class IPrimaryAdService;

class OpenAdSource final : public IOpenAdProvider {
public:
    static constexpr double MaxAgeSeconds = 3000.0;

    OpenAdSource(IPrimaryAdService& service, std::string unitId);

    // Loads the first ad; until then nothing is offered or loaded.
    void Start();

    bool IsOpenAdAvailable() override;
    void ShowOpenAd() override;
    void ReLoadOpenAds() override;

private:
    void Load();
    void OnLoaded(std::shared_ptr<IFullScreenAd> ad);

    IPrimaryAdService& m_service;
    std::string m_unitId;
    std::shared_ptr<AdEventInbox> m_events = std::make_shared<AdEventInbox>();
    std::shared_ptr<IFullScreenAd> m_ad;    // loaded, not shown yet
    std::shared_ptr<IFullScreenAd> m_shown; // the last one shown
    double m_loadedAt = 0.0;
    bool m_started = false;
    bool m_loading = false;
};

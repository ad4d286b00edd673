/*
 * Keeps at most one loaded app-open ad ready to show. Load results are posted to the m_events
 * inbox and wait there until IsOpenAdAvailable runs them, so m_ad, m_loadedAt and m_loading change
 * on the caller's thread, not the service's.
 */
#include "game/ads/OpenAdSource.h"

#include "game/ads/AdClock.h"
#include "game/ads/IPrimaryAdService.h"

OpenAdSource::OpenAdSource(IPrimaryAdService& service, std::string unitId)
    : m_service(service), m_unitId(std::move(unitId))
{
}

void OpenAdSource::Start()
{
    if (m_started)
        return;
    m_started = true;
    Load();
}

bool OpenAdSource::IsOpenAdAvailable()
{
    m_events->RunArrived();
    // An ad loaded at 100 s is still offered at 3100 s and dropped just after.
    if (m_ad && AdClock::Now() - m_loadedAt > MaxAgeSeconds) {
        m_ad->Destroy();
        m_ad.reset();
    }
    return m_ad != nullptr;
}

void OpenAdSource::ShowOpenAd()
{
    if (!IsOpenAdAvailable())
        return;
    // Kept while it may be on screen, so its close still comes.
    m_shown = std::move(m_ad);
    m_shown->Show();
}

void OpenAdSource::ReLoadOpenAds()
{
    if (!IsOpenAdAvailable())
        Load();
}

void OpenAdSource::Load()
{
    if (!m_started || m_loading)
        return;
    m_loading = true;
    m_service.Load(AdFormat::AppOpen, m_unitId, AdRequest {},
                   [inbox = m_events, this](std::shared_ptr<IFullScreenAd> ad, std::optional<AdError>) {
                       inbox->Post([this, ad] { OnLoaded(ad); });
                   });
}

void OpenAdSource::OnLoaded(std::shared_ptr<IFullScreenAd> ad)
{
    m_loading = false;
    // Null after a failed load; m_loading is already clear, so the next ReLoadOpenAds asks again.
    m_ad = std::move(ad);
    m_loadedAt = AdClock::Now();
}

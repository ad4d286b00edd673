/*
 * Runs the fallback service's banner through its load states. StartLoad asks the service, whose
 * events lead to OnLoaded or to another attempt, and _ShowOnLoad decides whether a loaded banner
 * appears.
 */
#include "game/ads/FallbackBannerAds.h"

#include "game/ads/IFallbackAdService.h"

FallbackBannerAds::FallbackBannerAds(IFallbackAdService& service, BannerSize size, std::vector<std::string> ids,
                                     bool showOnLoad)
    : BannerUnit(std::move(ids), showOnLoad), m_service(service), m_size(size)
{
}

void FallbackBannerAds::StartLoad(const std::string&)
{
    // Subscribing again on each load would make one event count several times.
    if (!m_eventsBound) {
        m_eventsBound = true;
        m_service.Events().bannerLoaded.Subscribe(OnNews([this] {
            // A result that comes when no load is awaited is ignored.
            if (_State == AdUnitState::Loading)
                OnLoaded();
        }));
        m_service.Events().bannerLoadFailed.Subscribe(OnNews([this] {
            if (_State == AdUnitState::Loading)
                LoadFailed();
        }));
    }
    m_service.LoadBanner(m_size, BannerPosition::Bottom);
}

void FallbackBannerAds::OnLoaded()
{
    _State = AdUnitState::Loaded;
    if (_ShowOnLoad)
        Display();
    else
        Conceal();
}

void FallbackBannerAds::Show()
{
    if (_State == AdUnitState::Loaded)
        Display();
}

void FallbackBannerAds::Display() { m_service.DisplayBanner(); }

void FallbackBannerAds::Conceal() { m_service.HideBanner(); }

void FallbackBannerAds::Hide()
{
    // Clearing the wish first means a load still under way will finish hidden.
    _ShowOnLoad = false;
    Conceal();
}

void FallbackBannerAds::OnAllIdsFailed()
{
    m_service.DestroyBanner();
    // Idle lets the next Load start again from the first identifier.
    _State = AdUnitState::Idle;
}

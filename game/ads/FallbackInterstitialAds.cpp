/*
 * Loads and shows one fallback interstitial at a time. The service's events are handed over
 * through OnNews and move _State, while m_show follows the ad on screen and yields the state in
 * which the show ends. Loading has two meanings here, a load under way or an ad on screen, and
 * m_show.Showing() tells them apart.
 */
#include "game/ads/FallbackInterstitialAds.h"

#include "game/ads/AdClock.h"
#include "game/ads/IFallbackAdService.h"

FallbackInterstitialAds::FallbackInterstitialAds(IFallbackAdService& service, std::vector<std::string> ids)
    : AdUnit(std::move(ids)), m_service(service)
{
}

void FallbackInterstitialAds::Load(bool fromPoll)
{
    if (_State != AdUnitState::Idle)
        return;
    _ShowOnLoad = !fromPoll;
    LoadFirst();
}

void FallbackInterstitialAds::StartLoad(const std::string&)
{
    BindEvents();
    m_service.LoadInterstitial();
}

void FallbackInterstitialAds::BindEvents()
{
    if (m_eventsBound)
        return;
    m_eventsBound = true;
    IFallbackAdService::Hubs& hubs = m_service.Events();
    hubs.interstitialReady.Subscribe(OnNews([this] {
        // Without the Showing test, a ready event during a show would mark the busy unit Loaded.
        if (_State == AdUnitState::Loading && !m_show.Showing())
            _State = AdUnitState::Loaded;
    }));
    hubs.interstitialLoadFailed.Subscribe(OnNews([this] {
        if (_State == AdUnitState::Loading && !m_show.Showing())
            LoadFailed();
    }));
    // The service's events carry no show number, so they are taken to concern the current show.
    hubs.interstitialOpened.Subscribe(OnNews([this] { m_show.Opened(m_show.Current()); }));
    hubs.interstitialShowFailed.Subscribe(OnNews([this] { End(m_show.Failed(m_show.Current())); }));
    hubs.interstitialClosed.Subscribe(OnNews([this] { End(m_show.Closed(m_show.Current())); }));
}

bool FallbackInterstitialAds::IsReady()
{
    // Waiting news is applied first, so the test below sees the latest state.
    ApplyNews();
    return _State == AdUnitState::Loaded && m_service.IsInterstitialReady();
}

void FallbackInterstitialAds::Show()
{
    if (!IsReady())
        return;
    _State = AdUnitState::Loading; // busy while on screen
    // The show is begun before the service is called, so that its events find a show to belong to.
    m_show.Begin(AdClock::Now());
    m_service.ShowInterstitial();
}

void FallbackInterstitialAds::End(std::optional<AdUnitState> outcome)
{
    // An empty outcome means no show ended, and the state stays.
    if (outcome)
        _State = *outcome;
}

void FallbackInterstitialAds::AfterPoll(int&) { End(m_show.CheckTimeout(AdClock::Now())); }

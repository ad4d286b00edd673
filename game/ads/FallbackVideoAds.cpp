/*
 * Follows a rewarded video that the service loads on its own. Availability events set the state
 * and the time stamp, ReadyStamp tells callers whether a video can be shown and since when, and
 * Show hands over to m_show until the show ends.
 */
#include "game/ads/FallbackVideoAds.h"

#include "game/ads/AdClock.h"
#include "game/ads/IFallbackAdService.h"

FallbackVideoAds::FallbackVideoAds(IFallbackAdService& service, std::vector<std::string> ids)
    : AdUnit(std::move(ids)), m_service(service)
{
    BindEvents();
}

void FallbackVideoAds::Load(bool fromPoll)
{
    if (_State != AdUnitState::Idle)
        return;
    _ShowOnLoad = !fromPoll;
    LoadFirst();
}

void FallbackVideoAds::BindEvents()
{
    IFallbackAdService::Hubs& hubs = m_service.Events();
    // This event carries a value, so the handler posts its own work with the flag copied in.
    hubs.rewardedAvailability.Subscribe([news = News(), this](bool available) {
        news->Post([this, available] { OnAvailability(available); });
    });
    hubs.rewardedOpened.Subscribe(OnNews([this] { m_show.Opened(m_show.Current()); }));
    hubs.rewardedRewarded.Subscribe(OnNews([this] { m_show.Rewarded(m_show.Current()); }));
    hubs.rewardedShowFailed.Subscribe(OnNews([this] { End(m_show.Failed(m_show.Current())); }));
    hubs.rewardedClosed.Subscribe(OnNews([this] { End(m_show.Closed(m_show.Current())); }));
}

void FallbackVideoAds::OnAvailability(bool available)
{
    // Availability changes during a show are skipped, so the state stays busy until the show ends.
    if (m_show.Showing())
        return;
    // Available is accepted from any state outside a show, even Idle, and a repeat renews the
    // stamp.
    if (available) {
        _State = AdUnitState::Loaded;
        // Unavailable counts as a failure only while a video is loading or held; an Idle unit has
        // nothing to lose.
        _LoadedAt = AdClock::Now();
    } else if (_State == AdUnitState::Loading || _State == AdUnitState::Loaded) {
        _LoadedAt = -1.0;
        LoadFailed();
    }
}

double FallbackVideoAds::ReadyStamp()
{
    ApplyNews();
    // Both must agree: the unit's own state and the service's answer at this moment.
    const bool ready = _State == AdUnitState::Loaded && m_service.IsRewardedVideoAvailable();
    return ready ? _LoadedAt : -1.0;
}

void FallbackVideoAds::Show()
{
    if (ReadyStamp() < 0.0)
        return;
    _State = AdUnitState::Loading; // busy while on screen
    _LoadedAt = -1.0;
    m_show.Begin(AdClock::Now());
    m_service.ShowRewardedVideo();
}

void FallbackVideoAds::End(std::optional<AdUnitState> outcome)
{
    if (outcome)
        _State = *outcome;
}

void FallbackVideoAds::AfterPoll(int&) { End(m_show.CheckTimeout(AdClock::Now())); }

/*
 * Takes a primary full-screen ad from load to end of show. StartLoad receives an ad object into
 * m_ad, Show moves it to m_shown, and End releases it with the outcome. Callbacks post their work
 * as news, which IsReady applies before it judges the state. An ad waiting too long is dropped,
 * and the unit becomes Idle so it can load again.
 */
#include "game/ads/FullScreenAds.h"

#include "game/ads/AdClock.h"
#include "game/ads/IPrimaryAdService.h"
#include "game/core/MessageSender.h"

FullScreenAds::FullScreenAds(IPrimaryAdService& service, AdFormat format, std::vector<std::string> ids,
                             bool rewardNeeded, const char* name, float retryDelay)
    : AdUnit(std::move(ids))
    , m_service(service)
    , m_format(format)
    , m_name(name)
    , m_retryDelay(retryDelay)
    , m_show(rewardNeeded)
{
}

void FullScreenAds::Load(bool fromPoll)
{
    if (_State != AdUnitState::Idle)
        return;
    _ShowOnLoad = !fromPoll;
    LoadFirst();
}

void FullScreenAds::StartLoad(const std::string& id)
{
    // An ad left from an earlier load is destroyed before its replacement is requested.
    if (m_ad)
        m_ad->Destroy();
    m_ad.reset();
    m_service.Load(m_format, id, AdRequest { { "game" } },
                   [this, news = News()](std::shared_ptr<IFullScreenAd> ad, std::optional<AdError> error) {
                       // A missing ad object counts as a failure even when no error came with it.
                       const bool failed = error.has_value() || !ad;
                       news->Post([this, ad, failed] { OnLoaded(ad, failed); });
                   });
}

void FullScreenAds::OnLoaded(std::shared_ptr<IFullScreenAd> ad, bool failed)
{
    // A late result must not replace the state of a unit that has moved on or has an ad on screen.
    if (_State != AdUnitState::Loading || m_show.Showing())
        return;
    if (failed) {
        LoadFailed();
        return;
    }
    m_ad = std::move(ad);
    _LoadedAt = AdClock::Now();
    _State = AdUnitState::Loaded;
}

bool FullScreenAds::IsReady()
{
    ApplyNews();
    DropIfExpired();
    return _State == AdUnitState::Loaded && m_ad;
}

double FullScreenAds::ReadyStamp() { return IsReady() ? _LoadedAt : -1.0; }

void FullScreenAds::DropIfExpired()
{
    // An ad loaded at 100 s is kept up to and including 3100 s, and dropped after that.
    if (_State != AdUnitState::Loaded || _LoadedAt < 0.0 || AdClock::Now() - _LoadedAt <= ExpirySeconds)
        return;
    _State = AdUnitState::Idle;
    _LoadedAt = -1.0;
    if (m_ad)
        m_ad->Destroy();
    m_ad.reset();
    MessageSender::TrackEvent("CleanAds", m_name);
}

void FullScreenAds::Show()
{
    if (!IsReady())
        return;
    // m_shown keeps the ad object alive on screen, and the empty m_ad cannot be shown twice.
    m_shown = std::move(m_ad);
    _LoadedAt = -1.0;
    _State = AdUnitState::Loading; // busy while on screen: nothing ready, nothing loads
    // Each handler keeps this show's number, so m_show can tell a late event of an earlier show
    // from the current one.
    const int show = m_show.Begin(AdClock::Now());
    m_shown->SetEvents({
        .opened = OnNews([this, show] { m_show.Opened(show); }),
        .impression = nullptr,
        .rewardEarned = OnNews([this, show] { m_show.Rewarded(show); }),
        .closed = OnNews([this, show] { End(m_show.Closed(show)); }),
        .failedToShow = OnNews([this, show] { End(m_show.Failed(show)); }),
    });
    m_shown->Show();
}

void FullScreenAds::End(std::optional<AdUnitState> outcome)
{
    if (!outcome)
        return;
    _State = *outcome;
    // The ad object is let go only here, once the show has an outcome.
    m_shown.reset();
}

void FullScreenAds::AfterPoll(int&)
{
    // Expiry is also checked on polls, so a stale ad goes even if nobody asks for it.
    DropIfExpired();
    End(m_show.CheckTimeout(AdClock::Now()));
}

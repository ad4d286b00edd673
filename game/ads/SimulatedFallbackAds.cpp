/*
 * Plays the fallback ad service over a simulated network. Each load takes a generation number from
 * its slot, and its posted answer counts only while that number is the newest. Calls come on the
 * main thread and answers on the network's, so m_lock guards the slots, m_started and m_paused;
 * hubs are raised and the presenter is called with it released. Banner and interstitial load on
 * request, while the rewarded video starts after Init and renews itself after shows and failed
 * loads.
 */
#include "game/ads/SimulatedFallbackAds.h"

SimulatedFallbackAds::SimulatedFallbackAds(const SimulatedServiceSettings& settings, std::uint64_t seed,
                                           IAdPresenter& presenter)
    : m_network(settings, seed, presenter)
{
    m_bannerPlace = presenter.AddBanner();
}

SimulatedFallbackAds::~SimulatedFallbackAds() { m_network.Presenter().RemoveBanner(m_bannerPlace); }

void SimulatedFallbackAds::Init(const std::string&, const std::vector<AdFormat>&)
{
    m_network.Post(m_network.Now() + StartSeconds, [this] {
        {
            // A second Init still posts this task, but the flag lets one task through, so a single
            // chain of rewarded loads is started.
            std::lock_guard lock(m_lock);
            if (m_started)
                return;
            m_started = true;
        }
        m_hubs.initCompleted.Raise();
        LoadRewarded(0.0);
    });
}

void SimulatedFallbackAds::SetPaused(bool paused)
{
    std::lock_guard lock(m_lock);
    m_paused = paused;
}

// Call with m_lock held. At expiresAt itself the ad is already stale.
bool SimulatedFallbackAds::IsFresh(const Slot& slot) const { return slot.loaded && m_network.Now() < slot.expiresAt; }

// Call with m_lock held. The slot is emptied whether or not the ad was fresh, so no ad shows
// twice, and the raised generation makes a load still on its way end without an event. `ad` is
// meaningful only when the result is true.
bool SimulatedFallbackAds::TakeFresh(Slot& slot, HouseAd& ad)
{
    const bool fresh = IsFresh(slot);
    ad = slot.ad;
    slot.loaded = false;
    ++slot.generation;
    return fresh;
}

// --- Banner ---

void SimulatedFallbackAds::Load(Slot& slot, AdFormat format, AdEventHub<>& loaded, AdEventHub<>& failed)
{
    const SimulatedNetwork::Answer answer = m_network.DrawLoad(format);
    int generation = 0;
    {
        std::lock_guard lock(m_lock);
        generation = ++slot.generation;
    }
    m_network.Post(answer.due, [this, &slot, &loaded, &failed, answer, generation] {
        {
            std::lock_guard lock(m_lock);
            // A newer load, or a show, took the slot meanwhile.
            if (generation != slot.generation)
                return;
            // No fill empties the slot too; until this answer comes, an older ad stays usable.
            slot.loaded = answer.filled;
            slot.ad = answer.ad;
            slot.expiresAt = m_network.ExpiryFromNow();
        }
        (answer.filled ? loaded : failed).Raise();
    });
}

void SimulatedFallbackAds::LoadBanner(BannerSize size, BannerPosition)
{
    m_bannerSize = size;
    Load(m_banner, AdFormat::Banner, m_hubs.bannerLoaded, m_hubs.bannerLoadFailed);
}

void SimulatedFallbackAds::DisplayBanner()
{
    HouseAd ad = HouseAd::SpecialSeries;
    {
        std::lock_guard lock(m_lock);
        if (!m_banner.loaded)
            return;
        ad = m_banner.ad;
    }
    // The fallback's banner is asked to display every frame while it stands in.
    if (!m_bannerShown)
        m_network.Presenter().ShowBanner(m_bannerPlace, BannerPosition::Bottom, m_bannerSize, ad);
    m_bannerShown = true;
}

void SimulatedFallbackAds::HideBanner()
{
    if (m_bannerShown)
        m_network.Presenter().HideBanner(m_bannerPlace);
    m_bannerShown = false;
}

// The presenter's place is kept until the destructor, so LoadBanner works again afterwards.
void SimulatedFallbackAds::DestroyBanner()
{
    HideBanner();
    std::lock_guard lock(m_lock);
    m_banner.loaded = false;
    ++m_banner.generation;
}

// --- Interstitial ---

void SimulatedFallbackAds::LoadInterstitial()
{
    Load(m_interstitial, AdFormat::Interstitial, m_hubs.interstitialReady, m_hubs.interstitialLoadFailed);
}

bool SimulatedFallbackAds::IsInterstitialReady()
{
    std::lock_guard lock(m_lock);
    return IsFresh(m_interstitial);
}

void SimulatedFallbackAds::ShowInterstitial()
{
    HouseAd ad = HouseAd::SpecialSeries;
    bool fresh = false;
    {
        std::lock_guard lock(m_lock);
        // Taken before the presenter is asked, so a refused show uses the ad up as well, and
        // LoadInterstitial is needed again.
        fresh = TakeFresh(m_interstitial, ad);
    }
    auto raise = [this](AdEventHub<>& hub) { m_network.PostNow([&hub] { hub.Raise(); }); };
    if (!fresh || !m_network.Presenter().ShowFullScreen(AdFormat::Interstitial, ad, [this, raise](bool) {
            raise(m_hubs.interstitialClosed);
        })) {
        raise(m_hubs.interstitialShowFailed);
        return;
    }
    raise(m_hubs.interstitialOpened);
}

// --- Rewarded video ---

void SimulatedFallbackAds::LoadRewarded(double delay)
{
    // On the network's thread: the service loads its rewarded video by itself.
    const SimulatedNetwork::Answer answer = m_network.DrawLoad(AdFormat::Rewarded);
    int generation = 0;
    {
        std::lock_guard lock(m_lock);
        generation = ++m_rewarded.generation;
    }
    // The answer is drawn already; on a retry, delay holds it back until RewardedRetrySeconds
    // after answer.due.
    m_network.Post(answer.due + delay, [this, answer, generation] {
        bool paused = false;
        {
            std::lock_guard lock(m_lock);
            if (generation != m_rewarded.generation)
                return;
            paused = m_paused;
            // A filled answer that comes while paused is thrown away, reported as unavailable and
            // retried like a no-fill.
            m_rewarded.loaded = answer.filled && !paused;
            m_rewarded.ad = answer.ad;
            m_rewarded.expiresAt = m_network.ExpiryFromNow();
        }
        m_hubs.rewardedAvailability.Raise(answer.filled && !paused);
        if (!answer.filled || paused)
            LoadRewarded(RewardedRetrySeconds);
    });
}

bool SimulatedFallbackAds::IsRewardedVideoAvailable()
{
    std::lock_guard lock(m_lock);
    return IsFresh(m_rewarded);
}

void SimulatedFallbackAds::ShowRewardedVideo()
{
    HouseAd ad = HouseAd::SpecialSeries;
    bool fresh = false;
    {
        std::lock_guard lock(m_lock);
        fresh = TakeFresh(m_rewarded, ad);
    }
    auto raise = [this](AdEventHub<>& hub) { m_network.PostNow([&hub] { hub.Raise(); }); };
    const bool shown = fresh && m_network.Presenter().ShowFullScreen(AdFormat::Rewarded, ad, [this, raise](bool watched) {
        // Posted ahead of the close, so the reward is reported before the show ends.
        if (watched)
            raise(m_hubs.rewardedRewarded);
        raise(m_hubs.rewardedClosed);
    });
    if (shown)
        raise(m_hubs.rewardedOpened);
    else
        raise(m_hubs.rewardedShowFailed);
    // Needed after a failed show too, since TakeFresh has emptied the slot either way. The new
    // load replaces a retry still waiting, whose generation is now old, so one chain of loads goes
    // on.
    m_network.PostNow([this] {
        m_hubs.rewardedAvailability.Raise(false);
        LoadRewarded(0.0);
    });
}

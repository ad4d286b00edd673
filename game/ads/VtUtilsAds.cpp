/*
 * Turns the game's ad requests into shows on the slots and routes each result back to its caller.
 * TryInit asks for consent until OkBack gets a usable answer, and InitAds then builds the slots;
 * before that, full-screen requests are answered false. A request passes through Keep, which
 * stores its callback and source, and a later poll gives the result to Deliver, which answers
 * through CallBack. Banners have no callback: Want records the wish and passes it to the slot if
 * there is one. Returns to the game are judged by time stamps in ShowReturnAd.
 */
#include "game/ads/VtUtilsAds.h"

#include "game/ads/AdClock.h"
#include "game/core/MessageSender.h"
#include "game/platform/ISDKUtils.h"

namespace {

bool OpenAdAvailable()
{
    ISDKUtils* bridge = ISDKUtils::Current();
    return bridge && bridge->IsOpenAdAvailable();
}

void ShowOpenAd()
{
    if (ISDKUtils* bridge = ISDKUtils::Current())
        bridge->ShowOpenAd();
}

void Answer(BoolCallback& callback, bool status)
{
    // The stored callback is emptied before the call, so an answer that requests another ad at
    // once finds no pending callback in Keep. A null callback is skipped.
    if (BoolCallback answer = std::move(callback)) {
        callback = nullptr;
        answer(status);
    }
}

} // namespace

VtUtilsAds::VtUtilsAds(AdsData data, Services services) : m_data(std::move(data)), m_services(std::move(services))
{
}

VtUtilsAds::~VtUtilsAds() = default;

double VtUtilsAds::SinceStart() { return AdClock::Now(); }

// --- The frame ---

void VtUtilsAds::Update(float deltaSeconds)
{
    {
        // The inner block ends the timed scope before EndFrame closes the frame.
        AdsFrameTimer::Scope timed(&m_timer);
        FrameWork(deltaSeconds);
    }
    m_timer.EndFrame();
}

void VtUtilsAds::FrameWork(float deltaSeconds)
{
    if (m_services.advance)
        m_services.advance(SinceStart());
    // Runs before the polls, so a fallback start that has arrived adds its units in time for this
    // frame's poll.
    m_news->RunArrived();
    TryInit(deltaSeconds);
    if (m_isChildAds != 0) {
        PollFullScreen(deltaSeconds);
        for (BannerSlot* slot : { _TopAds.get(), _BtmAds.get(), _BigAds.get() }) {
            if (slot)
                slot->Poll(deltaSeconds);
        }
    }
    if (m_services.presenter)
        m_services.presenter->Arrange();
}

void VtUtilsAds::TryInit(float deltaSeconds)
{
    // While offline the countdown stands still, so the wait resumes where it stopped.
    if (m_isLinkAdsed || (m_services.reachable && !m_services.reachable()))
        return;
    m_time -= deltaSeconds;
    // Starting from 0, a first frame of 0.016 s gives -0.016 and tries at once; the wait is then
    // set to a full 15 s, and the overshoot is dropped.
    if (m_time >= 0.0f)
        return;
    m_time = InitRetrySeconds;
    if (m_services.primary)
        m_services.primary->Initialize(nullptr);
    if (m_services.consent) {
        m_services.consent->RequestConsentInfoUpdate(m_data.releaseID, true, m_services.privacyUrl,
                                                     [this](std::string_view status) { OkBack(status); });
    }
}

void VtUtilsAds::OkBack(std::string_view status)
{
    if (status == IConsentForm::NonPersonalized)
        m_isChildAds = 1;
    else if (status == IConsentForm::Personalized)
        m_isChildAds = 2;
    else
        return;
    // Repeated answers may change m_isChildAds, but InitAds builds the slots once.
    InitAds();
}

void VtUtilsAds::InitAds()
{
    // Without a primary service the flag stays false, so TryInit goes on asking.
    if (m_isLinkAdsed || !m_services.primary)
        return;
    m_isLinkAdsed = true;
    IPrimaryAdService& primary = *m_services.primary;
    if (IFallbackAdService* fallback = m_services.fallback.get()) {
        fallback->SetMetaData("Pangle_COPPA", "0");
        fallback->SetMetaData("InMobi_AgeRestricted", "false");
        fallback->SetMetaData("Mintegral_COPPA", "false");
        // Subscribed before Init, so the completion cannot be raised before anyone listens.
        fallback->Events().initCompleted.Subscribe(AdEventInbox::Handler(m_news, [this] { OnFallbackStarted(); }));
        fallback->Init(m_data._IronSourceID, { AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner });
    }
    // A missing id list leaves the full-screen slot null, and requests for it are answered false.
    // The banner slots below are built even with no ids, which lets the bottom one still take a
    // fallback.
    if (m_data._VideoIDs1)
        _VideoAds1 = std::make_unique<VideoSlot>(primary, *m_data._VideoIDs1);
    if (m_data._VideoIDs2)
        _VideoAds2 = std::make_unique<VideoSlot>(primary, *m_data._VideoIDs2);
    if (m_data._IntersVideoIDs)
        _InterVideoAds = std::make_unique<InterVideoSlot>(primary, *m_data._IntersVideoIDs);
    if (m_data._IntersIDs)
        _InterAds = std::make_unique<InterstitialSlot>(primary, *m_data._IntersIDs);
    // The wish gathered by Want so far goes in here, so a banner asked for before consent is not
    // forgotten.
    _TopAds = std::make_unique<BannerSlot>(primary, BannerPosition::Top, BannerSize::Adaptive,
                                           m_data._BannerIDs.value_or(AdsData::Ids {}), _BannerShowTop);
    _BtmAds = std::make_unique<BannerSlot>(primary, BannerPosition::Bottom, BannerSize::Adaptive,
                                           m_data._BtmBannerIDs.value_or(AdsData::Ids {}), _BannerShowBtm);
    _BigAds = std::make_unique<BannerSlot>(primary, BannerPosition::Top, BannerSize::MediumRectangle,
                                           m_data._BigBannerIDs.value_or(AdsData::Ids {}), _BannerShowBig);
    if (m_services.openAd)
        m_services.openAd->Start();
}

void VtUtilsAds::OnFallbackStarted()
{
    IFallbackAdService* fallback = m_services.fallback.get();
    if (!fallback)
        return;
    // Only the bottom banner, the interstitial and the first video get a fallback unit; the last
    // two are given no ids.
    if (_BtmAds) {
        _BtmAds->AddFallback(*fallback, BannerPosition::Bottom, BannerSize::Standard,
                             m_data._IronSrouceBannerID.value_or(AdsData::Ids {}), _BannerShowBtm);
    }
    if (_InterAds)
        _InterAds->AddFallback(*fallback, {});
    if (_VideoAds1)
        _VideoAds1->AddFallback(*fallback, {});
}

void VtUtilsAds::PollFullScreen(float deltaSeconds)
{
    if (_VideoAds1)
        Deliver(Source::Video1, _VideoAds1->Poll(deltaSeconds));
    if (_VideoAds2)
        Deliver(Source::Video2, _VideoAds2->Poll(deltaSeconds));
    if (_InterAds)
        Deliver(Source::Inter, _InterAds->Poll(deltaSeconds));
    if (_InterVideoAds)
        Deliver(Source::InterVideo, _InterVideoAds->Poll(deltaSeconds));
}

// A result of -1 means no news, 1 answers true and other values answer false. With a callback
// waiting on Video2, a 0 from Inter is dropped, while a 1 from Video2 calls it with true.
void VtUtilsAds::Deliver(Source from, int result)
{
    // A result of another ad (a return interstitial, an ad whose request was
    // refused) is nobody's answer.
    if (result != -1 && from == m_callbackFrom)
        CallBack(result == 1);
}

void VtUtilsAds::CallBack(bool status)
{
    // Cleared before the answer: the callback may start a new request, and clearing afterwards
    // would wipe that request's source and lose its result.
    m_callbackFrom = Source::None;
    Answer(_CallBack, status);
}

// --- Full-screen requests ---

bool VtUtilsAds::Keep(BoolCallback& callback, Source from)
{
    // The newcomer is the one refused; the pending callback and its source stay untouched.
    if (_CallBack) {
        Answer(callback, false);
        return false;
    }
    _CallBack = std::move(callback);
    callback = nullptr;
    // A null callback is accepted but holds no place: the source stays None, the ad's result is
    // dropped, and the next request is not blocked.
    m_callbackFrom = _CallBack ? from : Source::None;
    return true;
}

void VtUtilsAds::OnShowVideo(BoolCallback callback)
{
    if (VtUtilsAds* ads = Current())
        ads->ShowVideo(std::move(callback));
    else
        Answer(callback, false);
}

void VtUtilsAds::ShowVideo(BoolCallback callback)
{
    // A negative stamp means not ready. With a = 12.0 and b = 9.5 the second slot shows, since it
    // was ready earlier; with b = -1 the first does.
    const double a = _VideoAds1 ? _VideoAds1->ReadyStamp() : -1.0;
    const double b = _VideoAds2 ? _VideoAds2->ReadyStamp() : -1.0;
    if (a < 0.0 && b < 0.0) {
        Answer(callback, false);
        return;
    }
    // Both ready: the one that became ready first; a tie goes to the first slot.
    const bool first = b < 0.0 || (a >= 0.0 && a <= b);
    // Keep comes before Show, so a refused request does not use up a loaded ad.
    if (!Keep(callback, first ? Source::Video1 : Source::Video2))
        return;
    (first ? _VideoAds1 : _VideoAds2)->Show();
}

void VtUtilsAds::OnShowInterstitial(BoolCallback callback)
{
    if (VtUtilsAds* ads = Current())
        ads->ShowInterstitial(std::move(callback));
    else
        Answer(callback, false);
}

void VtUtilsAds::ShowInterstitial(BoolCallback callback)
{
    // Tested before Keep, because a callback stored for an ad that never shows would block later
    // requests.
    if (!_InterAds || !_InterAds->IsLoaded()) {
        Answer(callback, false);
        return;
    }
    if (Keep(callback, Source::Inter))
        _InterAds->Show();
}

void VtUtilsAds::OnShowInterVideo(BoolCallback callback)
{
    if (VtUtilsAds* ads = Current())
        ads->ShowInterVideo(std::move(callback));
    else
        Answer(callback, false);
}

void VtUtilsAds::ShowInterVideo(BoolCallback callback)
{
    if (!_InterVideoAds || !_InterVideoAds->IsReady()) {
        Answer(callback, false);
        return;
    }
    if (Keep(callback, Source::InterVideo))
        _InterVideoAds->Show();
}

// --- Readiness ---

bool VtUtilsAds::CanLookVideo()
{
    VtUtilsAds* ads = Current();
    if (!ads)
        return false;
    // The same test as in ShowVideo, so true here means a slot can be picked there.
    return (ads->_VideoAds1 && ads->_VideoAds1->ReadyStamp() >= 0.0) ||
           (ads->_VideoAds2 && ads->_VideoAds2->ReadyStamp() >= 0.0);
}

bool VtUtilsAds::_CanLookInterVideo()
{
    VtUtilsAds* ads = Current();
    return ads && ads->_InterVideoAds && ads->_InterVideoAds->IsReady();
}

bool VtUtilsAds::InterAdsIsLoaded()
{
    VtUtilsAds* ads = Current();
    return ads && ads->_InterAds && ads->_InterAds->IsLoaded();
}

// --- Banners: the wish is kept before the slots exist; they start with it ---

void VtUtilsAds::Want(bool VtUtilsAds::*wish, BannerSlot* (VtUtilsAds::*slot)() const, bool wanted)
{
    VtUtilsAds* ads = Current();
    if (!ads)
        return;
    // Stored even when the slot is still null, since InitAds reads it later. Without a driver the
    // wish is lost.
    ads->*wish = wanted;
    if (BannerSlot* place = (ads->*slot)())
        wanted ? place->Show() : place->Hide();
}

void VtUtilsAds::OnShowTopBanner() { Want(&VtUtilsAds::_BannerShowTop, &VtUtilsAds::TopAds, true); }
void VtUtilsAds::TopBannerDestory() { Want(&VtUtilsAds::_BannerShowTop, &VtUtilsAds::TopAds, false); }
void VtUtilsAds::OnShowBannerBtm() { Want(&VtUtilsAds::_BannerShowBtm, &VtUtilsAds::BtmAds, true); }
void VtUtilsAds::BtmBannerDestory() { Want(&VtUtilsAds::_BannerShowBtm, &VtUtilsAds::BtmAds, false); }
void VtUtilsAds::BigBannerDestory() { Want(&VtUtilsAds::_BannerShowBig, &VtUtilsAds::BigAds, false); }

void VtUtilsAds::OnShowBigBanner(BannerPosition position)
{
    // The big banner takes its place before it shows.
    if (VtUtilsAds* ads = Current(); ads && ads->_BigAds)
        ads->_BigAds->SetPosition(position);
    Want(&VtUtilsAds::_BannerShowBig, &VtUtilsAds::BigAds, true);
}

// --- Leaving and coming back ---

void VtUtilsAds::OnFocus(bool hasFocus)
{
    if (!hasFocus) {
        // Marks the start of the absence, which ShowReturnAd measures.
        m_t = SinceStart();
        if (ISDKUtils* bridge = ISDKUtils::Current())
            bridge->SetBadger(1);
        return;
    }
    // The badge asked the player back; the player is back.
    if (ISDKUtils* bridge = ISDKUtils::Current())
        bridge->SetBadger(0);
    // The app-open ad does not pass through Keep, so this test is what holds it back while a
    // request is pending.
    if (!_CallBack)
        ShowReturnAd();
}

void VtUtilsAds::ShowReturnAd()
{
    const double now = SinceStart();
    // A long return needs more than 10 s since both stamps and more than 60 s of game time. At now
    // = 100 with m_t = 85 and m_otherT = 0 it passes; with m_t = 95 it falls to the quick branch.
    if (now - m_t > QuickReturnSeconds && now - m_otherT > QuickReturnSeconds && now > ReturnAdMinGameSeconds) {
        // Restarts the 10 s wait, even if no ad turns out to be ready.
        m_t = now;
        // The app-open ad steps in only when the primary interstitial is not loaded. With neither,
        // the request may still show a fallback interstitial, or nothing.
        if ((_InterAds && _InterAds->IsPrimaryLoaded()) || !OpenAdAvailable()) {
            OnShowInterstitial(nullptr);
        } else {
            ShowOpenAd();
            MessageSender::TrackEvent("OpenAd", "插页过期了，播放开屏");
        }
    } else if (OpenAdAvailable()) {
        ShowOpenAd();
        // A stamp in the future: a quick ad at 100 sets 130, and the long branch stays shut until
        // after 140. Quick returns can still show app-open ads meanwhile.
        m_otherT = now + OpenAdQuietSeconds;
    }
}

void VtUtilsAds::OnPause(bool paused)
{
    // Only the fallback service is told about the pause.
    if (m_services.fallback)
        m_services.fallback->SetPaused(paused);
}

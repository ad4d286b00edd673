/*
 * Translates the game's ad messages into calls on the driver's static functions and decides when
 * the platform's app-open ad joins in or stands in. The show and mask handlers and Tick run inside
 * a frame timer scope, so their cost counts towards the ads layer's time; the two readiness
 * queries are not timed. Callbacks are moved on to the driver, and those of rewarded ads are
 * wrapped first so that a success also counts as task progress.
 */
#include "game/ads/AdsMgr.h"

#include "engine/core/HostObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/GRoot.h"
#include "game/ads/AdClock.h"
#include "game/ads/DesktopAdServices.h"
#include "game/ads/VtUtilsAds.h"
#include "game/config/Localization.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/core/ScreenInfo.h"
#include "game/core/TimeMgr.h"
#include "game/effects/HitText.h"
#include "game/platform/ISDKUtils.h"

#include <string>

namespace {

constexpr float kNotReadyHoldSeconds = 0.5f;
constexpr int kNotReadyStyle = 1;

bool OpenAdAvailable()
{
    ISDKUtils* bridge = ISDKUtils::Current();
    return bridge && bridge->IsOpenAdAvailable();
}

void ShowNotReady()
{
    engine::Runtime* run = engine::Runtime::Current();
    engine::GRoot* root = run ? run->UiRoot() : nullptr;
    if (!root)
        return;
    // Without a translation of the key nothing floats up.
    if (const std::optional<std::string> text = Localization::Translate(AdsMgr::NotReadyKey))
        HitText::Show(ScreenInfo::UsableCentre(), *text, kNotReadyHoldSeconds, kNotReadyStyle, root, true);
}

} // namespace

double AdsMgr::SinceStart() { return AdClock::Now(); }

void AdsMgr::Init()
{
    engine::HostObject* main = TimeMgr::Current() ? TimeMgr::Current()->Host() : nullptr;
    // Without a host object the driver pointer stays null, but the handlers are registered all the
    // same. A driver already on the host is taken over, so a second Init does not add another one.
    if (main) {
        m_driver = main->GetComponent<VtUtilsAds>();
        if (!m_driver)
            m_driver = main->AddComponent(DesktopAdServices::MakeDriver());
    }
    RegisterHandlers();
}

void AdsMgr::Release() { ClearHandlers(); }

void AdsMgr::RegisterHandlers()
{
    RegisterHandler<MessageId::SetBannerMask>([this](IntMessage& m) {
        AdsFrameTimer::Scope timed(VtUtilsAds::Timer());
        ApplyBannerMask(m.Value);
        return IntResult::True();
    });
    RegisterHandler<MessageId::ShowRewardedVideo>([this](CallbackMessage& m) {
        AdsFrameTimer::Scope timed(VtUtilsAds::Timer());
        ShowVideo(std::move(m.Callback));
        return IntResult::True();
    });
    RegisterHandler<MessageId::QueryRewardedReady>(
        [](SignalMessage&) { return IntResult::Create(VtUtilsAds::CanLookVideo() ? 1 : 0); });
    RegisterHandler<MessageId::QueryInterVideoReady>(
        [](SignalMessage&) { return IntResult::Create(VtUtilsAds::_CanLookInterVideo() ? 1 : 0); });
    RegisterHandler<MessageId::ShowInterstitial>([this](CallbackMessage& m) {
        AdsFrameTimer::Scope timed(VtUtilsAds::Timer());
        ShowInterstitial(std::move(m.Callback));
        return IntResult::False();
    });
    RegisterHandler<MessageId::ShowInterVideo>([this](CallbackMessage& m) {
        AdsFrameTimer::Scope timed(VtUtilsAds::Timer());
        ShowInterVideo(std::move(m.Callback));
    });
}

void AdsMgr::ApplyBannerMask(int mask)
{
    // Repeating the same mask must not reach the driver, since every branch below either asks for
    // a banner or takes one away. The mask starts at 0, so a first mask of 0 does nothing either.
    if (mask == m_bannerMask)
        return;
    m_bannerMask = mask;
    if (mask & 1)
        VtUtilsAds::OnShowTopBanner();
    else
        VtUtilsAds::TopBannerDestory();
    if (mask & 2)
        VtUtilsAds::OnShowBigBanner(BannerPosition::Top);
    else
        VtUtilsAds::BigBannerDestory();
    if (mask & 4)
        VtUtilsAds::OnShowBannerBtm();
    else
        VtUtilsAds::BtmBannerDestory();
    // Comes after the test of bit 2, whose else branch has just removed the big banner. Mask 12,
    // for example, removes the top and big banners, shows the bottom strip and then shows the big
    // banner at the bottom.
    if (mask & 8)
        VtUtilsAds::OnShowBigBanner(BannerPosition::Bottom);
}

bool AdsMgr::AddOpenAd()
{
    // An uptime of exactly 1500 s is still too early. OpenAdAvailable is true only when there is a
    // current bridge, which is why the next step uses it without a check.
    if (SinceStart() <= OpenAdMinUptime || !OpenAdAvailable())
        return false;
    ISDKUtils::Current()->ShowOpenAd();
    // Counts before sending, so the first event carries "1".
    MessageSender::TrackEvent("AddOpenAd", std::to_string(++m_openAdCount));
    return true;
}

void AdsMgr::ShowVideo(BoolCallback callback)
{
    if (VtUtilsAds::CanLookVideo())
        AddOpenAd();
    else
        ShowNotReady();
    // Called even when no video is ready: the driver then still receives the callback and has to
    // answer it.
    VtUtilsAds::OnShowVideo(WithRewardBookkeeping(std::move(callback)));
}

void AdsMgr::ShowInterstitial(BoolCallback callback)
{
    const double now = SinceStart();
    // The last time starts at 0, so a request at 15 s is refused and one at 20 s accepted. A
    // refusal leaves the time alone: after 20 s, a request at 30 s is refused (10 s) and one at
    // 35.5 s passes (15.5 s).
    if (now - m_lastInterTime <= m_interSpacing) {
        if (callback)
            callback(false);
        return;
    }
    // Set before looking for a loaded ad, so an accepted request that finds none uses up the
    // spacing as well.
    m_lastInterTime = now;
    if (VtUtilsAds::InterAdsIsLoaded()) {
        AddOpenAd();
    } else if (OpenAdAvailable()) {
        ISDKUtils::Current()->ShowOpenAd();
        MessageSender::TrackEvent("SwitchInterAds", "OpenAds");
    }
    VtUtilsAds::OnShowInterstitial(std::move(callback));
}

void AdsMgr::ShowInterVideo(BoolCallback callback)
{
    VtUtilsAds::OnShowInterVideo(WithRewardBookkeeping(std::move(callback)));
}

BoolCallback AdsMgr::WithRewardBookkeeping(BoolCallback callback)
{
    // Captures the callback alone and not the module, so the driver may keep it without depending
    // on this object.
    return [callback = std::move(callback)](bool success) {
        if (callback)
            callback(success);
        if (!success)
            return;
        MessageSender::Send<MessageId::TaskProgress>(TaskType::Daily_Ads, 1, true);
        MessageSender::Send<MessageId::TaskProgress>(TaskType::LJ_LookAds, 1, true);
    };
}

bool AdsMgr::Tick(int ms)
{
    AdsFrameTimer::Scope timed(VtUtilsAds::Timer());
    m_openAdReloadMs += static_cast<float>(ms);
    if (m_openAdReloadMs > OpenAdReloadInterval && !OpenAdAvailable()) {
        // Reset before the reload is asked for, and even without a bridge, so a reload that brings
        // no ad is tried again only after more than another 60000 ms.
        m_openAdReloadMs = 0.0f;
        if (ISDKUtils* bridge = ISDKUtils::Current())
            bridge->ReLoadOpenAds();
    }
    return true;
}

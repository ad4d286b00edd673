#pragma once
// AdsRun: the mediation driver of one run on fake ad services (FakeAdServices):
// a stepped clock, the bus with a message log, the desktop platform bridge
// with a fake app-open ad behind it, and VtUtilsAds on the host object "main"
// with the fakes. With `Module::Ads` the ads module joins too (it takes the
// driver already on "main").
//
// Frame(ms) moves the clock and runs the host object's frame: the driver's
// per-frame work (polls, callbacks) happens there.

#include "game/ads/AdsData.h"
#include "game/ads/AdsMgr.h"
#include "game/ads/VtUtilsAds.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/PoolManager.h"
#include "game/core/TimeMgr.h"
#include "game/platform/DesktopUtils.h"

#include "game/ads/support/FakeAdServices.h"
#include "game/core/support/ComponentRun.h"
#include "support/MessageRecorder.h"

#include <memory>
#include <optional>

namespace adsrun {

// The shape of the shipped configuration: no top banner ids, one id per
// other list, no rewarded interstitial list.
inline AdsData Data()
{
    AdsData data;
    data.releaseID = "pub-0000000000000001";
    data._IronSourceID = "0a1b2c3d4";
    data._IronSrouceBannerID = AdsData::Ids { "" };
    data._BannerIDs = AdsData::Ids {};
    data._BtmBannerIDs = AdsData::Ids { "btm" };
    data._BigBannerIDs = AdsData::Ids { "big" };
    data._VideoIDs1 = AdsData::Ids { "video1" };
    data._VideoIDs2 = AdsData::Ids { "video2" };
    data._IntersIDs = AdsData::Ids { "inter" };
    return data;
}

enum class Module { None, Ads };

class AdsRun {
public:
    explicit AdsRun(AdsData data = Data(), Module module = Module::None)
    {
        run.host.AddComponent(std::make_unique<TimeMgr>());
        bridge = run.host.AddComponent(std::make_unique<DesktopUtils>([] { return ScreenPixels { 720, 1280 }; }));
        VtUtilsAds::Services services;
        auto fakePrimary = std::make_unique<fakeads::FakePrimaryAds>();
        auto fakeFallback = std::make_unique<fakeads::FakeFallbackAds>();
        auto fakeConsent = std::make_unique<fakeads::FakeConsent>();
        primary = fakePrimary.get();
        fallback = fakeFallback.get();
        consent = fakeConsent.get();
        services.primary = std::move(fakePrimary);
        services.fallback = std::move(fakeFallback);
        services.consent = std::move(fakeConsent);
        services.reachable = [this] { return online; };
        services.privacyUrl = "https://example.org/privacy";
        driver = run.host.AddComponent(std::make_unique<VtUtilsAds>(std::move(data), std::move(services)));
        if (module == Module::Ads) {
            ads.emplace();
            ads->Init();
        }
        log.WatchAll<MessageId::AnalyticsEvent>();
        log.Watch<MessageId::TaskProgress>([](TaskProgressMessage&) { return IntResult::False(); });
    }

    void Frame(double ms = 16) { run.Frame(ms); }
    // Frames of 16 ms until at least `ms` have passed.
    void Run(double ms)
    {
        for (double passed = 0; passed < ms; passed += 16)
            Frame(16);
    }
    double Now() const { return run.runtime.Frame().time; }
    // Runs until the clock shows `seconds`.
    void RunUntilSecond(double seconds)
    {
        while (Now() < seconds)
            Frame(16);
    }

    // The first frame asks the consent question; this answers it.
    void Consent(std::string_view answer = IConsentForm::Personalized)
    {
        Frame();
        consent->Answer(answer);
    }
    // Consent, the fallback service started, and a few frames for the first loads.
    void Start()
    {
        Consent();
        fallback->hubs.initCompleted.Raise();
        Run(100);
    }

    // A request that remembers every answer its callback got.
    struct Answers {
        std::vector<bool> got;
        BoolCallback Callback() { return [this](bool status) { got.push_back(status); }; }
    };

    ComponentRun run;
    PoolManager pools;
    MessageDispatcher dispatcher;
    MessageRecorder log { &run.clock };
    fakeads::FakeOpenAds openAds;
    DesktopUtils* bridge = nullptr;
    fakeads::FakePrimaryAds* primary = nullptr;
    fakeads::FakeFallbackAds* fallback = nullptr;
    fakeads::FakeConsent* consent = nullptr;
    VtUtilsAds* driver = nullptr;
    bool online = true;
    std::optional<AdsMgr> ads;
};

} // namespace adsrun

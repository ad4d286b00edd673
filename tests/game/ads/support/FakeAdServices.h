#pragma once
// FakeAdServices: ad services a test drives by hand, on the main thread. They
// write down what the units ask of them, and raise the events a real service
// would when the test says so:
//
//   FakePrimaryAds   Load() keeps each request; Fill(i) / Fail(i) answers it.
//                    Banners are FakeBannerViews; a Loaded()/Failed() answers them.
//   FakeFullScreenAd Raise(...) raises its events, in the order given.
//   FakeFallbackAds  the hubs are real; the test raises them and sets what
//                    IsInterstitialReady / IsRewardedVideoAvailable answer.
//   FakeConsent      keeps the latest request; Answer(text) answers it.
//   FakeOpenAds      the app-open ad behind the platform bridge.
//
// Everything the units see still goes through their inboxes, so it takes
// effect at their next poll, as with a real service.

#include "game/ads/IConsentForm.h"
#include "game/ads/IFallbackAdService.h"
#include "game/ads/IPrimaryAdService.h"
#include "game/platform/IOpenAdProvider.h"

#include <memory>
#include <string>
#include <vector>

namespace fakeads {

class FakeFullScreenAd final : public IFullScreenAd {
public:
    enum class Event { Opened, Impression, Reward, Closed, FailedToShow };

    explicit FakeFullScreenAd(AdFormat format) : m_format(format) {}

    AdFormat Format() const override { return m_format; }
    void SetEvents(Events events) override { m_events = std::move(events); }
    void Show() override { ++shows; }
    void Destroy() override { destroyed = true; }

    void Raise(const std::vector<Event>& events) const
    {
        for (Event event : events) {
            const std::function<void()>* handler = nullptr;
            switch (event) {
            case Event::Opened: handler = &m_events.opened; break;
            case Event::Impression: handler = &m_events.impression; break;
            case Event::Reward: handler = &m_events.rewardEarned; break;
            case Event::Closed: handler = &m_events.closed; break;
            case Event::FailedToShow: handler = &m_events.failedToShow; break;
            }
            if (*handler)
                (*handler)();
        }
    }

    int shows = 0;
    bool destroyed = false;

private:
    AdFormat m_format;
    Events m_events;
};

class FakeBannerView final : public IBannerView {
public:
    FakeBannerView(std::string id, BannerSize size, BannerPosition position, std::vector<std::string>& log)
        : id(std::move(id)), size(size), position(position), m_log(log) {}

    void SetEvents(Events events) override { m_events = std::move(events); }
    void Load(const AdRequest& request) override { keywords = request.keywords; ++loads; }
    void Show() override
    {
        shown = true;
        m_log.push_back(std::string("show ") + Name());
    }
    void Hide() override
    {
        shown = false;
        m_log.push_back(std::string("hide ") + Name());
    }
    void Destroy() override { destroyed = true; }
    void SetPosition(BannerPosition at) override { position = at; }

    void Loaded() const { m_events.loaded(); }
    void Failed() const { m_events.loadFailed(AdError { 3, "No fill" }); }
    // "bottom", "big top", "big bottom" or "top".
    std::string Name() const
    {
        const char* where = position == BannerPosition::Top ? "top" : "bottom";
        return size == BannerSize::MediumRectangle ? std::string("big ") + where : where;
    }

    std::string id;
    BannerSize size;
    BannerPosition position;
    std::vector<std::string> keywords;
    int loads = 0;
    bool shown = false;
    bool destroyed = false;

private:
    Events m_events;
    std::vector<std::string>& m_log;
};

class FakePrimaryAds final : public IPrimaryAdService {
public:
    struct Request {
        AdFormat format;
        std::string unitId;
        std::vector<std::string> keywords;
        LoadDone done;
    };

    void Initialize(std::function<void()> done) override
    {
        ++initializations;
        if (done)
            done();
    }
    std::unique_ptr<IBannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                              BannerPosition position) override
    {
        auto view = std::make_unique<FakeBannerView>(unitId, size, position, bannerLog);
        banners.push_back(view.get());
        return view;
    }
    void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadDone done) override
    {
        requests.push_back({ format, unitId, request.keywords, std::move(done) });
    }

    // Answers request `index` with a new ad, and returns it.
    std::shared_ptr<FakeFullScreenAd> Fill(size_t index)
    {
        auto ad = std::make_shared<FakeFullScreenAd>(requests.at(index).format);
        ads.push_back(ad);
        requests.at(index).done(ad, std::nullopt);
        return ad;
    }
    void Fail(size_t index) { requests.at(index).done(nullptr, AdError { 3, "No fill" }); }
    // Answers the newest request of `format` with a new ad (null when there is none).
    std::shared_ptr<FakeFullScreenAd> FillNewest(AdFormat format)
    {
        const std::vector<size_t> found = RequestsOf(format);
        return found.empty() ? nullptr : Fill(found.back());
    }
    // The requests of one format, in order.
    std::vector<size_t> RequestsOf(AdFormat format) const
    {
        std::vector<size_t> found;
        for (size_t i = 0; i < requests.size(); ++i) {
            if (requests[i].format == format)
                found.push_back(i);
        }
        return found;
    }
    // The newest banner view of a size, or null.
    FakeBannerView* Banner(BannerSize size) const
    {
        for (auto it = banners.rbegin(); it != banners.rend(); ++it) {
            if ((*it)->size == size && !(*it)->destroyed)
                return *it;
        }
        return nullptr;
    }

    int initializations = 0;
    std::vector<Request> requests;
    std::vector<std::shared_ptr<FakeFullScreenAd>> ads;
    std::vector<FakeBannerView*> banners; // owned by the units
    std::vector<std::string> bannerLog;   // "show bottom", "hide big top", ...
};

class FakeFallbackAds final : public IFallbackAdService {
public:
    Hubs& Events() override { return hubs; }
    void SetMetaData(const std::string& key, const std::string& value) override { metaData.push_back(key + "=" + value); }
    void Init(const std::string& appKey, const std::vector<AdFormat>&) override { initKey = appKey; }
    void SetPaused(bool paused) override { this->paused = paused; }
    void LoadBanner(BannerSize, BannerPosition) override { ++bannerLoads; }
    void DisplayBanner() override { bannerShown = true; }
    void HideBanner() override { bannerShown = false; }
    void DestroyBanner() override { bannerShown = false; }
    void LoadInterstitial() override { ++interstitialLoads; }
    bool IsInterstitialReady() override { return interstitialReady; }
    void ShowInterstitial() override { ++interstitialShows; }
    bool IsRewardedVideoAvailable() override { return rewardedAvailable; }
    void ShowRewardedVideo() override { ++rewardedShows; }

    Hubs hubs;
    std::vector<std::string> metaData;
    std::string initKey;
    bool paused = false;
    int bannerLoads = 0;
    bool bannerShown = false;
    int interstitialLoads = 0;
    bool interstitialReady = false;
    int interstitialShows = 0;
    bool rewardedAvailable = false;
    int rewardedShows = 0;
};

class FakeConsent final : public IConsentForm {
public:
    void RequestConsentInfoUpdate(const std::string& publisherId, bool, const std::string& privacyUrl,
                                  OkBack okBack) override
    {
        ++requests;
        this->publisherId = publisherId;
        this->privacyUrl = privacyUrl;
        m_okBack = std::move(okBack);
    }
    void Answer(std::string_view status) const { m_okBack(status); }

    int requests = 0;
    std::string publisherId;
    std::string privacyUrl;

private:
    OkBack m_okBack;
};

class FakeOpenAds final : public IOpenAdProvider {
public:
    bool IsOpenAdAvailable() override { return available; }
    void ShowOpenAd() override
    {
        ++shows;
        available = false;
    }
    void ReLoadOpenAds() override { ++reloads; }

    bool available = false;
    int shows = 0;
    int reloads = 0;
};

} // namespace fakeads

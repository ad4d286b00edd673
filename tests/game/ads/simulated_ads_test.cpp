// The simulated ad services, threads and all: events raised on the service's
// own thread only once their time has come, a load that takes its latency and
// fills at its rate (the same with the same seed), ads that go stale, the
// fallback's self-loading video, and what a shown ad raises when the player
// watches it to the end or leaves it early.

#include "game/ads/AdServiceWorker.h"
#include "game/ads/SimulatedFallbackAds.h"
#include "game/ads/SimulatedFullScreenAd.h"
#include "game/ads/SimulatedPrimaryAds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Remembers what ran, from whichever thread.
struct Journal {
    void Add(std::string line)
    {
        std::lock_guard lock(m_lock);
        m_lines.push_back(std::move(line));
    }
    // Returns a copy made under the lock, so a test can compare it while the service's thread goes
    // on adding lines.
    std::vector<std::string> Lines()
    {
        std::lock_guard lock(m_lock);
        return m_lines;
    }
private:
    std::mutex m_lock;
    std::vector<std::string> m_lines;
};

// A presenter that shows nothing and lets the test end each ad.
struct FakePresenter final : IAdPresenter {
    bool ShowFullScreen(AdFormat format, HouseAd, Ended ended) override
    {
        // A busy screen refuses before anything is stored, so the ended callback of an earlier ad
        // stays in place.
        if (busy)
            return false;
        shown.push_back(format);
        // The parameter hides the member of the same name, so this-> is needed. Only the callback
        // of the latest ad is kept, and the test calls it to end that ad.
        this->ended = std::move(ended);
        return true;
    }
    int AddBanner() override { return ++banners; }
    void ShowBanner(int, BannerPosition, BannerSize, HouseAd) override {}
    void HideBanner(int) override {}
    void RemoveBanner(int) override {}
    void Arrange() override {}

    bool busy = false;
    std::vector<AdFormat> shown;
    Ended ended;
    int banners = 0;
};

// The fill rate and the latency are the same for every format. The default expiry of an hour is
// far longer than the tests here run, so an ad goes stale only where a test asks for it.
SimulatedServiceSettings Settings(double fill, double latency, double expiry = 3600.0)
{
    SimulatedServiceSettings settings;
    settings.fillRate.fill(fill);
    settings.latencySeconds.fill(latency);
    settings.expirySeconds = expiry;
    return settings;
}

TEST(SimulatedAds, EventsRunInTheOrderTheyFallDueOnlyOnceTheirTimeHasComeAndByTheFrameThatReachesIt)
{
    Journal journal;
    AdServiceWorker worker;
    auto note = [&](const char* name) {
        return [&journal, name] { journal.Add(std::string(name) + " at " + std::to_string(AdServiceWorker::RaisedAt())); };
    };
    // Posted out of order, and a and b fall due together: the due time decides first, then the
    // order of posting.
    worker.Post(2.0, note("c"));
    worker.Post(1.0, note("a"));
    worker.Post(1.0, note("b"));
    // The journal is read straight after each of these calls, so the checks depend on AdvanceTo
    // with true coming back only when the due events have run.
    worker.AdvanceTo(0.5, true);
    EXPECT_TRUE(journal.Lines().empty());
    worker.AdvanceTo(1.5, true);
    // The events carry the time they fell due, 1.0, and not the 1.5 that the clock was moved to.
    EXPECT_EQ(journal.Lines(), (std::vector<std::string> { "a at " + std::to_string(1.0), "b at " + std::to_string(1.0) }));
    // Posted for "now": it waits for the next step of time.
    worker.Post(worker.Now(), note("now"));
    // Moving to 1.5 again is no step forward, so the event stays waiting and the count stays at 2.
    worker.AdvanceTo(1.5, true);
    EXPECT_EQ(journal.Lines().size(), 2u);
    worker.AdvanceTo(3.0, true);
    ASSERT_EQ(journal.Lines().size(), 4u);
    // Posted last but due before 2.0, so it runs ahead of c. Only the name is compared; its time
    // is left open.
    EXPECT_EQ(journal.Lines()[2].substr(0, 3), "now");
    EXPECT_EQ(journal.Lines()[3], "c at " + std::to_string(2.0));
    EXPECT_FALSE(std::isfinite(AdServiceWorker::RaisedAt())) << "the main thread is still raising an event";
}

TEST(SimulatedAds, ALoadAnswersAfterItsLatencyFilledAtItsRate)
{
    FakePresenter presenter;
    for (const double fill : { 1.0, 0.0 }) {
        SCOPED_TRACE(fill);
        SimulatedPrimaryAds service(Settings(fill, 1.2), 7, presenter);
        Journal journal;
        // The error is read only when there is no ad, so a load has to bring one or the other.
        service.Load(AdFormat::Rewarded, "unit", AdRequest {}, [&](std::shared_ptr<IFullScreenAd> ad, std::optional<AdError> error) {
            journal.Add((ad ? "ad" : "error " + error->message) + " at " + std::to_string(AdServiceWorker::RaisedAt()));
        });
        service.Network().AdvanceTo(1.3, true);
        const std::string at = " at " + std::to_string(1.2);
        // The answer carries 1.2, the end of the latency, although the clock went on to 1.3 in one
        // step.
        EXPECT_EQ(journal.Lines(), (std::vector<std::string> { (fill > 0 ? "ad" : "error No fill") + at }));
    }
}

TEST(SimulatedAds, TheSameSeedFillsTheSameLoads)
{
    FakePresenter presenter;
    auto fills = [&](std::uint64_t seed) {
        SimulatedPrimaryAds service(Settings(0.5, 0.1), seed, presenter);
        std::string pattern;
        std::mutex lock;
        for (int i = 0; i < 40; ++i) {
            service.Load(AdFormat::Interstitial, "unit", AdRequest {},
                         [&](std::shared_ptr<IFullScreenAd> ad, std::optional<AdError>) {
                             // The answers come on the service's own thread, hence the lock. The
                             // pattern is returned only after AdvanceTo, when all forty are in.
                             std::lock_guard guard(lock);
                             pattern += ad ? 'x' : '.';
                         });
        }
        // Every load takes 0.1 s, so this one step answers them all.
        service.Network().AdvanceTo(1.0, true);
        return pattern;
    };
    const std::string first = fills(3);
    EXPECT_EQ(first.size(), 40u);
    EXPECT_EQ(fills(3), first);
    EXPECT_NE(fills(4), first);
    // Forty fills or forty failures would also repeat with the same seed; both marks must occur
    // for the comparison to say something about chance.
    EXPECT_NE(first.find('x'), std::string::npos);
    EXPECT_NE(first.find('.'), std::string::npos);
}

// An ad loaded from a network of fill 1, and what it raised.
struct ShownAd {
    explicit ShownAd(AdFormat format, double expiry = 3600.0) : service(Settings(1.0, 0.1, expiry), 1, presenter)
    {
        service.Load(format, "unit", AdRequest {}, [this](std::shared_ptr<IFullScreenAd> loaded, std::optional<AdError>) {
            ad = loaded;
        });
        // The latency is 0.1 s, so the ad is there after 0.2 s; without this step the next line
        // would use a null pointer. The ad's clock therefore stands at 0.2 s when a test begins.
        Advance(0.2);
        ad->SetEvents({
            .opened = [this] { journal.Add("opened"); },
            .impression = [this] { journal.Add("impression"); },
            .rewardEarned = [this] { journal.Add("reward"); },
            .closed = [this] { journal.Add("closed"); },
            .failedToShow = [this] { journal.Add("failed"); },
        });
    }
    void Advance(double seconds)
    {
        now += seconds;
        service.Network().AdvanceTo(now, true);
    }

    // Stands before the service, which is built with it: members are made in this order and
    // destroyed in reverse, so the presenter outlives the service.
    FakePresenter presenter;
    SimulatedPrimaryAds service;
    std::shared_ptr<IFullScreenAd> ad;
    Journal journal;
    double now = 0.0;
};

TEST(SimulatedAds, AShownAdRaisesItsRewardOnlyWhenWatchedToTheEnd)
{
    struct Case {
        AdFormat format;
        bool watched;
        std::vector<std::string> raised;
    };
    const Case cases[] = {
        { AdFormat::Rewarded, true, { "opened", "impression", "reward", "closed" } },
        { AdFormat::Rewarded, false, { "opened", "impression", "closed" } },
        { AdFormat::Interstitial, true, { "opened", "impression", "closed" } },
    };
    for (const Case& c : cases) {
        ShownAd shown(c.format);
        shown.ad->Show();
        ASSERT_EQ(shown.presenter.shown, (std::vector<AdFormat> { c.format }));
        // One frame's worth of time lets the events of the show out before the test ends the ad;
        // the next step brings those of the end.
        shown.Advance(0.016);
        shown.presenter.ended(c.watched);
        shown.Advance(0.016);
        // The interstitial is watched to its end too and still raises no reward: that depends on
        // the format as well.
        EXPECT_EQ(shown.journal.Lines(), c.raised);
        // A second show of the same ad fails.
        shown.ad->Show();
        shown.Advance(0.016);
        // An ad is good for one show, even though the presenter would accept another.
        EXPECT_EQ(shown.journal.Lines().back(), "failed");
    }
}

TEST(SimulatedAds, AStaleAdOrABusyScreenFailsToShow)
{
    ShownAd stale(AdFormat::Interstitial, 10.0);
    // With the 0.2 s from the constructor the clock reaches 11.2 s, past the 10 s this ad keeps.
    // The presenter is not even asked.
    stale.Advance(11.0);
    stale.ad->Show();
    stale.Advance(0.016);
    EXPECT_EQ(stale.journal.Lines(), (std::vector<std::string> { "failed" }));
    EXPECT_TRUE(stale.presenter.shown.empty());

    ShownAd busy(AdFormat::Rewarded);
    // The opposite case: the ad is fresh, but the presenter refuses it, and the game hears the
    // same single event.
    busy.presenter.busy = true;
    busy.ad->Show();
    busy.Advance(0.016);
    EXPECT_EQ(busy.journal.Lines(), (std::vector<std::string> { "failed" }));
}

TEST(SimulatedAds, TheFallbackServiceLoadsItsVideoByItselfAndAgainAfterEachShow)
{
    FakePresenter presenter;
    SimulatedFallbackAds service(Settings(1.0, 1.0), 5, presenter);
    Journal journal;
    service.Events().initCompleted.Subscribe([&] { journal.Add("started"); });
    service.Events().rewardedAvailability.Subscribe([&](bool available) { journal.Add(available ? "available" : "unavailable"); });
    service.Events().rewardedRewarded.Subscribe([&] { journal.Add("rewarded"); });
    service.Events().rewardedClosed.Subscribe([&] { journal.Add("closed"); });
    double now = 0.0;
    auto advance = [&](double seconds) {
        now += seconds;
        service.Network().AdvanceTo(now, true);
    };
    // The subscriptions come before Init, so the start itself is heard too.
    service.Init("key", { AdFormat::Rewarded });
    advance(0.6);
    EXPECT_EQ(journal.Lines(), (std::vector<std::string> { "started" }));
    EXPECT_FALSE(service.IsRewardedVideoAvailable());
    // At 0.6 s the service had started but its video was still loading. At 1.7 s, a load of 1 s
    // begun at any moment up to then has been answered.
    advance(1.1);
    EXPECT_TRUE(service.IsRewardedVideoAvailable());

    service.ShowRewardedVideo();
    // Availability drops within the show call, before any time passes.
    EXPECT_FALSE(service.IsRewardedVideoAvailable());
    advance(0.1);
    presenter.ended(true);
    advance(0.1);
    // The step before lets out the reward and the close; this one covers the 1 s latency of the
    // next video, which nobody asked for.
    advance(1.1);
    EXPECT_EQ(journal.Lines(), (std::vector<std::string> { "started", "available", "unavailable", "rewarded", "closed",
                                                           "available" }));
}

} // namespace

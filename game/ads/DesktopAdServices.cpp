/*
 * Builds the ad driver with everything it needs on the desktop. Settings and the run's seed feed
 * two simulated services, which draw their ads through one shared presenter. The parts are then
 * moved into the driver, so the order of construction and moves matters.
 */
#include "game/ads/DesktopAdServices.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/ads/ConsentPrompt.h"
#include "game/ads/HouseAdPresenter.h"
#include "game/ads/SimulatedFallbackAds.h"
#include "game/ads/SimulatedPrimaryAds.h"
#include "game/config/GameSettings.h"

namespace {

// Each service draws from a source of its own, so ads never change the boards' draws.
constexpr std::uint64_t kPrimarySalt = 0x9e3779b97f4a7c15ull;
constexpr std::uint64_t kFallbackSalt = 0xc2b2ae3d27d4eb4full;

} // namespace

std::unique_ptr<VtUtilsAds> DesktopAdServices::MakeDriver()
{
    const SimulatedAdSettings settings = SimulatedAdSettings::FromGameSettings();
    engine::Runtime* run = engine::Runtime::Current();
    // Without a runtime the seed is 1, so the simulated draws still have a fixed start.
    const std::uint64_t seed = run ? run->GetRandom().SeedValue() : 1;
    const bool stepped = run && run->GetClock().Stepped();

    VtUtilsAds::Services services;
    // The presenter comes first because both services are built with a reference to it. Moving the
    // unique_ptr later leaves the object where it is.
    services.presenter = std::make_unique<HouseAdPresenter>(settings);
    auto primary = std::make_unique<SimulatedPrimaryAds>(settings.primary, seed ^ kPrimarySalt, *services.presenter);
    auto fallback = std::make_unique<SimulatedFallbackAds>(settings.fallback, seed ^ kFallbackSalt, *services.presenter);
    // The lambda keeps plain pointers to the networks, so it must not be called once the services
    // are gone.
    services.advance = [primary = &primary->Network(), fallback = &fallback->Network(), stepped](double now) {
        primary->AdvanceTo(now, stepped);
        fallback->AdvanceTo(now, stepped);
    };
    AdsData data = AdsData::FromGameSettings();
    // This must precede the moves below: it needs primary and data while the locals still hold
    // them.
    services.openAd = std::make_unique<OpenAdSource>(*primary, data.appOpenID);
    services.primary = std::move(primary);
    services.fallback = std::move(fallback);
    services.consent = std::make_unique<ConsentPrompt>();
    // The online setting is copied once, so later setting changes do not alter this answer.
    services.reachable = [online = settings.online] { return online; };
    services.privacyUrl = GameSettings::Text("/privacyUrl");
    return std::make_unique<VtUtilsAds>(std::move(data), std::move(services));
}

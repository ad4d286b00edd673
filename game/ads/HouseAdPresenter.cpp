/*
 * Opens house ads in reusable windows and forwards banners to the banner layer. m_covering counts
 * the full-screen ads, and the music is held from the first until the last has ended.
 */
#include "game/ads/HouseAdPresenter.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Runtime.h"
#include "game/ui/WindowMgr.h"

HouseAdPresenter::HouseAdPresenter(const SimulatedAdSettings& settings) : m_settings(settings) {}

HouseAdPresenter::~HouseAdPresenter()
{
    // An ad may still be open at destruction; the music must not stay paused after it.
    if (m_covering > 0)
        HoldMusic(false);
}

void HouseAdPresenter::HoldMusic(bool held)
{
    engine::Runtime* run = engine::Runtime::Current();
    if (engine::AudioBackend* audio = run ? run->Audio() : nullptr)
        audio->PauseMusic(held);
}

HouseAdWnd::Timing HouseAdPresenter::TimingOf(AdFormat format) const
{
    HouseAdWnd::Timing timing;
    timing.videoSeconds = static_cast<float>(m_settings.rewardedSeconds);
    timing.closeSeconds = static_cast<float>(format == AdFormat::AppOpen ? m_settings.appOpenCloseSeconds
                                                                          : m_settings.interstitialCloseSeconds);
    return timing;
}

HouseAdWnd& HouseAdPresenter::FreeWindow()
{
    // Closed windows are reused; another is made only when all are open. Held by pointer, the
    // windows keep their addresses as the vector grows.
    for (const auto& window : m_windows) {
        if (!window->IsOpen())
            return *window;
    }
    m_windows.push_back(std::make_unique<HouseAdWnd>());
    return *m_windows.back();
}

bool HouseAdPresenter::ShowFullScreen(AdFormat format, HouseAd ad, Ended ended)
{
    if (!WindowMgr::Current())
        return false;
    HouseAdWnd& window = FreeWindow();
    window.Setup(format, ad, TimingOf(format), [this, ended = std::move(ended)](bool watched) {
        if (--m_covering == 0)
            HoldMusic(false);
        if (ended)
            ended(watched);
    });
    // With two ads the count goes 0, 1, 2, 1, 0: music stops at the first step and resumes at the
    // last. Counting precedes Open, so an end reported during opening finds its ad counted.
    if (m_covering++ == 0)
        HoldMusic(true);
    window.Open();
    if (window.IsOpen())
        return true;
    // Nothing to show it in (no package): the ad fails to show.
    window.Setup(format, ad, TimingOf(format), nullptr);
    // The window's callback was just removed, so the count is undone here. The caller learns of
    // the failure from the return value alone.
    if (--m_covering == 0)
        HoldMusic(false);
    return false;
}

void HouseAdPresenter::ShowBanner(int banner, BannerPosition position, BannerSize size, HouseAd ad)
{
    m_banners.Show(banner, position, size, ad);
}

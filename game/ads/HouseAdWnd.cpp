/*
 * Plays one house ad, either a timed video with a reward or a still ad with a delayed close
 * button. Setup supplies the ad and the callback before opening, and OnOpen resets the playback
 * state. Tick then advances m_elapsed, and ShowProgress derives the buttons, the bar and the
 * countdown from it. Every way out ends in OnClose, which reports whether the ad was watched.
 */
#include "game/ads/HouseAdWnd.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GProgressBar.h"
#include "game/ads/HouseAdCreative.h"
#include "game/ads/VtUtilsAds.h"
#include "game/ui/FingerGuide.h"
#include "game/ui/LgeText.h"
#include "game/ui/UIUtils.h"

#include <cmath>
#include <string>

namespace {

constexpr int InterstitialPage = 0;
constexpr int RewardedPage = 1;

} // namespace

void HouseAdWnd::Setup(AdFormat format, HouseAd ad, Timing timing, IAdPresenter::Ended ended)
{
    m_format = format;
    m_ad = ad;
    m_timing = timing;
    m_ended = std::move(ended);
}

bool HouseAdWnd::IsRewarded() const
{
    return m_format == AdFormat::Rewarded || m_format == AdFormat::RewardedInterstitial;
}

bool HouseAdWnd::OnOpen()
{
    // Over everything of the game, the tutorial's hand included.
    UIUtils::SetRenderLayer(GetContent(), FingerGuide::RenderLayer + 1);
    // The window can be opened again for another ad, so nothing may remain from the last one.
    m_elapsed = 0.0f;
    m_watched = false;
    m_closing = false;
    m_shownSecond = -1;
    if (engine::Controller* kind = GetContent()->GetController("_Kind"))
        kind->SetSelectedIndex(IsRewarded() ? RewardedPage : InterstitialPage);
    if (auto* art = FindChildAs<engine::GLoader>("_Art"))
        art->SetURL(HouseAdCreative::Of(m_ad).art);
    if (engine::GObject* close = FindChild("_CloseBtn"))
        close->OnClick().Add([this](engine::EventContext&) { Leave(); });
    ShowProgress();
    return BaseWnd::OnOpen();
}

void HouseAdWnd::ChangeLge()
{
    const HouseAdCreative& creative = HouseAdCreative::Of(m_ad);
    SetLgeText(FindChild("_Headline"), creative.headline);
    SetLgeText(FindChild("_Body"), creative.body);
    SetLgeText(FindChild("_AdTag"), AdTagKey);
    // Forgetting the shown second forces the countdown to be written again in the new language.
    m_shownSecond = -1;
    ShowProgress();
    // ShowProgress writes this text only at the moment the video ends, so after that it is
    // rewritten here.
    if (m_watched)
        SetLgeText(FindChild("_RewardLab"), RewardedKey);
}

void HouseAdWnd::Leave()
{
    // The close button and the end of the video can both lead here; only the first closes.
    if (m_closing)
        return;
    m_closing = true;
    Close();
}

bool HouseAdWnd::Tick(int ms)
{
    AdsFrameTimer::Scope timed(VtUtilsAds::Timer());
    if (!IsOpen())
        return false;
    m_elapsed += static_cast<float>(ms) / 1000.0f;
    ShowProgress();
    // A finished video stays up for EndCardSeconds and then closes itself, unless the player
    // leaves sooner.
    if (IsRewarded() && m_watched && m_elapsed >= m_timing.videoSeconds + EndCardSeconds)
        Leave();
    return true;
}

void HouseAdWnd::ShowProgress()
{
    if (!IsOpen())
        return;
    const float length = IsRewarded() ? m_timing.videoSeconds : m_timing.closeSeconds;
    const float left = std::max(0.0f, length - m_elapsed);
    // Rounding up shows 5 with 4.2 seconds left, and 1 until the time is really over.
    const int second = static_cast<int>(std::ceil(left));
    // A video can be left at any time, without the reward if it has not ended; other ads must wait
    // out the countdown.
    if (engine::GObject* close = FindChild("_CloseBtn"))
        close->SetVisible(IsRewarded() || left <= 0.0f);
    if (engine::GObject* count = FindChild("_CountLab"))
        count->SetVisible(!IsRewarded() && left > 0.0f);
    if (engine::GObject* countBg = FindChild("countBg"))
        countBg->SetVisible(!IsRewarded() && left > 0.0f);
    if (IsRewarded()) {
        // At 3 of 15 seconds the bar stands at 20. A length of zero counts as full, which avoids
        // dividing by zero.
        if (auto* bar = FindChildAs<engine::GProgressBar>("_PlayBar"))
            bar->SetValue(length > 0.0f ? 100.0f * std::min(1.0f, m_elapsed / length) : 100.0f);
        if (left <= 0.0f && !m_watched) {
            m_watched = true;
            SetLgeText(FindChild("_RewardLab"), RewardedKey);
        }
    }
    // Text is written only when the whole second changes. At zero it stops, or the countdown would
    // overwrite the reward message set above.
    if (second == m_shownSecond || left <= 0.0f)
        return;
    m_shownSecond = second;
    if (IsRewarded())
        SetLgeTextFormat(FindChild("_RewardLab"), RewardInKey, { std::to_string(second) });
    else
        SetUiText(FindChild("_CountLab"), std::to_string(second));
}

bool HouseAdWnd::OnClose()
{
    const bool closed = BaseWnd::OnClose();
    // Only a video has an end to wait for; any other ad was seen once closed.
    if (IAdPresenter::Ended ended = std::move(m_ended)) {
        // Cleared before the call, so a second close cannot report the same ad again.
        m_ended = nullptr;
        // An interstitial reports true; a video closed before its end reports false.
        ended(!IsRewarded() || m_watched);
    }
    return closed;
}

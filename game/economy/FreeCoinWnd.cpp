/*
 * Offers a rewarded video and, once it has paid, starts a coin claim whose landing closes the
 * window. The amount shown in both labels and the amount claimed come from the same constant, so
 * they cannot drift apart.
 */
#include "game/economy/FreeCoinWnd.h"

#include "engine/ui/GComponent.h"
#include "game/core/MessageSender.h"
#include "engine/ui/GLoader.h"
#include "game/economy/CoinReward.h"
#include "game/effects/HolderEffect.h"
#include "game/ui/LgeText.h"

#include <string>

bool FreeCoinWnd::OnOpen()
{
    SetUiText(FindChild("_CoinLab"), "x" + std::to_string(FreeCoinReward));
    if (engine::GObject* video = FindChild("_LookAdsBtn"))
        video->OnClick().Add([this](engine::EventContext&) { OnLookAds(); });
    HolderEffect::Place(*GetContent(), "imgEffect1", EffectAsset);
    HolderEffect::Place(*GetContent(), "imgEffect2", EffectAsset);
    return BaseWnd::OnOpen();
}

void FreeCoinWnd::ChangeLge()
{
    SetTitle(TitleKey);
    SetLgeTextFormat(FindChild("_DescLab"), DescKey, { std::to_string(FreeCoinReward) });
    auto* video = FindChildAs<engine::GComponent>("_LookAdsBtn");
    SetLgeText(video ? video->GetChild("title") : nullptr, ClaimKey);
}

void FreeCoinWnd::OnLookAds()
{
    MessageSender::RequestVideo([this, alive = std::weak_ptr<int>(m_alive)](bool paid) {
        // The answer can come after the window is destroyed, so the weak pointer is tested before
        // any member is used.
        if (!paid || alive.expired())
            return;
        // A window closed during the video passes a null target, yet the coins are still claimed.
        CoinReward::Claim(FreeCoinReward, CoinIconPos, IsOpen() ? CoinIcon : nullptr, m_alive, [this] { Close(); });
    });
}

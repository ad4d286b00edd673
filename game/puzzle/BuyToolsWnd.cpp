/*
 * Sells hint tips for a rewarded video or for coins. Each button leads to its own handler, and
 * both handlers grant the tips through GameParams first and then call ShowGain for the display.
 * The video answers through a callback that can outlive the window, so m_alive guards what that
 * callback touches.
 */
#include "game/puzzle/BuyToolsWnd.h"

#include "engine/ui/GComponent.h"
#include "engine/ui/Transition.h"
#include "game/core/IMessageResult.h"
#include "game/core/MessageSender.h"
#include "game/progress/GameParams.h"
#include "game/ui/LgeText.h"

namespace {

engine::GObject* DescOf(engine::GObject* button)
{
    engine::GComponent* component = button ? button->AsComponent() : nullptr;
    return component ? component->GetChild("_Desc") : nullptr;
}

} // namespace

bool BuyToolsWnd::OnOpen()
{
    m_price = Price;
    if (engine::GObject* video = FindChild("_LookAdsBtn"))
        video->OnClick().Add([this](engine::EventContext&) { OnLookAds(); });
    if (engine::GObject* claim = FindChild("_ClaimBtn"))
        claim->OnClick().Add([this](engine::EventContext&) { OnClaim(); });
    return BaseWnd::OnOpen();
}

void BuyToolsWnd::ChangeLge()
{
    SetTitle(TitleKey);
    SetLgeText(DescOf(FindChild("_LookAdsBtn")), FreeKey);
    SetUiText(DescOf(FindChild("_ClaimBtn")), std::to_string(m_price));
    SetLgeText(FindChild("_DescLab"), DescKey);
}

void BuyToolsWnd::OnLookAds()
{
    MessageSender::RequestVideo([this, alive = std::weak_ptr<int>(m_alive)](bool success) {
        if (!success)
            return;
        // Granted before the window is checked, so a player who has watched the video gets the tip
        // even if the window is gone. Only ShowGain needs `this`, and m_alive expires along with
        // the window.
        GameParams::SetTips(VideoTips);
        if (!alive.expired())
            ShowGain(VideoTips);
    });
}

void BuyToolsWnd::OnClaim()
{
    // Exactly 100 coins are enough; 99 open the free-coin window and nothing is spent.
    if (MessageSender::CoinCount() < m_price) {
        MessageSender::Send<MessageId::OpenFreeCoinWnd>();
        return;
    }
    IMessageResult* spent = MessageSender::Send<MessageId::SpendCoins>(m_price);
    // Tips only for coins really spent.
    if (!spent || !spent->AsBool())
        return;
    GameParams::SetTips(BoughtTips);
    ShowGain(BoughtTips);
}

void BuyToolsWnd::ShowGain(int tips)
{
    // The tips are already granted by now, so a closed window skips only the display and the
    // sound.
    if (!IsOpen())
        return;
    engine::GObject* panel = FindChild("_TipShowPanel");
    engine::GComponent* shown = panel ? panel->AsComponent() : nullptr;
    SetUiText(shown ? shown->GetChild("title") : nullptr, "+" + std::to_string(tips));
    if (engine::Transition* show = GetContent()->GetTransition("Show"))
        show->Play();
    MessageSender::PlaySfx(GainSound);
}

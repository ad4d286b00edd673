/*
 * Pays the reward into the player's progress first and shows it afterwards, so a closed window or
 * a missing panel costs the player nothing but the animation.
 */
#include "game/puzzle/TipToolsWnd.h"

#include "engine/ui/GComponent.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/Transition.h"
#include "game/core/MessageSender.h"
#include "game/progress/GameParams.h"
#include "game/ui/LgeText.h"

void TipToolsWnd::ChangeLge() { SetLgeText(FindChild("_TitleLab"), TitleKey); }

void TipToolsWnd::Grant(int kind, int amount)
{
    const bool tips = kind == KindTips;
    if (tips) {
        GameParams::SetTips(amount);
    } else {
        MessageSender::Send<MessageId::AddCoins>(amount);
        // Sent after AddCoins so that a listener reading the coins for its hint count finds the
        // new total.
        MessageSender::Send<MessageId::TipsChanged>();
    }
    if (!IsOpen())
        return;
    engine::GObject* panel = FindChild("_TipShowPanel");
    engine::GComponent* shown = panel ? panel->AsComponent() : nullptr;
    if (auto* icon = shown ? shown->GetChildAs<engine::GLoader>("icon") : nullptr)
        icon->SetURL(tips ? TipIconUrl : CoinIconUrl);
    SetUiText(shown ? shown->GetChild("title") : nullptr, "+" + std::to_string(amount));
    engine::Transition* show = GetContent()->GetTransition("show");
    if (!show) {
        Close();
        return;
    }
    // The lambda can outlive the window; its weak copy of m_alive expires with the window, which
    // keeps Close from running on a destroyed object.
    show->Play([this, alive = std::weak_ptr<int>(m_alive)] {
        if (!alive.expired())
            Close();
    });
}

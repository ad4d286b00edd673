/*
 * Runs the shop screen: it binds the top panel and navigation bar, pays coins for rewarded videos,
 * and decides on closing whether to follow up with the free-coin offer. That decision rests on
 * m_coinsGained, which opening clears and a paid video sets. The bar is rebuilt at each opening
 * and dropped at each closing, so code that may run outside that span tests it for null.
 */
#include "game/economy/ShopWnd.h"

#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GTextField.h"
#include "engine/ui/Timers.h"
#include "game/core/MessageSender.h"
#include "engine/ui/GLoader.h"
#include "game/economy/CoinReward.h"
#include "game/ui/BottomBar.h"
#include "game/ui/LgeText.h"
#include "game/ui/WindowMgr.h"

#include <string>

ShopWnd::ShopWnd() = default;

ShopWnd::~ShopWnd() = default;

void ShopWnd::BindCoinButton()
{
    // The shop keeps its coin button and title in its top panel.
    auto* panel = FindChildAs<engine::GComponent>("_UpPanel");
    BindCoinButtonOf(panel ? panel->GetChildAs<engine::GButton>("_CoinBtn") : nullptr);
}

bool ShopWnd::OnOpen()
{
    auto* panel = FindChildAs<engine::GComponent>("_UpPanel");
    Title = panel ? panel->GetChildAs<engine::GTextField>("title") : nullptr;
    if (engine::GObject* back = panel ? panel->GetChild("_CloseBtn") : nullptr)
        back->OnClick().Add([this](engine::EventContext&) { GoBack(); });
    m_bar = std::make_unique<BottomBar>(FindChildAs<engine::GComponent>("_BottomBtn"), this);
    // The window object is reused, so a gain from an earlier opening must not suppress the offer
    // after this one.
    m_coinsGained = false;
    if (engine::GObject* ok = FindChild("_OkBtn"))
        ok->OnClick().Add([this](engine::EventContext&) { OnFreeCoins(); });
    SetUiText(FindChild("_CoinLab"), "x" + std::to_string(FreeCoinReward));
    return BaseWnd::OnOpen();
}

bool ShopWnd::OnShow()
{
    if (m_bar)
        m_bar->SetPage(ShopPage);
    return BaseWnd::OnShow();
}

void ShopWnd::ChangeLge()
{
    SetTitle(TitleKey);
    if (m_bar)
        m_bar->ChangeLge();
    // The line break fills the {0} in the middle of OfferKey, splitting the sentence over two
    // lines.
    SetLgeTextFormat(FindChild("_Desc"), OfferKey, { "\n" });
    SetLgeText(FindChild("_OkBtn"), FreeKey);
    SetLgeText(FindChild("_MoreLab"), MoreCoinsKey);
    BaseWnd::ChangeLge();
}

void ShopWnd::OnFreeCoins()
{
    MessageSender::RequestVideo([this, alive = std::weak_ptr<int>(m_alive)](bool paid) {
        if (!paid || alive.expired())
            return;
        // Set as soon as the video has paid, not at the landing, so leaving while the coins still
        // fly counts as a gain.
        m_coinsGained = true;
        CoinReward::Claim(FreeCoinReward, CoinIconPos, IsOpen() ? CoinIcon : nullptr, m_alive, nullptr);
    });
}

void ShopWnd::GoBack()
{
    // The window list is looked at only in this callback, after the close, so the shop itself
    // should no longer count as a window underneath.
    CloseThen([] {
        // The shop opened as a screen of its own: back is home.
        if (WindowMgr* windows = WindowMgr::Current(); windows && windows->Windows().empty())
            MessageSender::Send<MessageId::OpenMainWnd>();
    });
}

bool ShopWnd::OnClose()
{
    m_bar.reset();
    const bool gained = m_coinsGained;
    const bool closed = BaseWnd::OnClose();
    // The delayed call captures nothing from the window, so it does not depend on the shop still
    // existing when it fires.
    if (!gained)
        engine::Timers::CallLater(FreeCoinWndDelay, [] { MessageSender::Send<MessageId::OpenFreeCoinWnd>(); });
    return closed;
}

/*
 * Lets the player pick a frame and a background, unlock a random one for coins, and earn coins
 * from a video. Ownership lives in GameParams as a map from id to status for each kind, where a
 * missing id is locked, 1 is owned and 2 is in use. OnOpen binds the controls and takes the table
 * rows; Refresh, first called from OnShow, fills both lists and sets the price. Entry taps and
 * random draws change the map and call Refresh, so the screen is redrawn from it.
 */
#include "game/screens/ThemeWnd.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GList.h"
#include "engine/ui/GLoader.h"
#include "game/config/Theme.h"
#include "game/config/ThemeManager.h"
#include "game/core/MessageSender.h"
#include "game/core/ScreenInfo.h"
#include "game/progress/GameParams.h"
#include "game/progress/RewardFlight.h"
#include "game/progress/TipsWnd.h"
#include "game/ui/BottomBar.h"
#include "game/screens/CoinShortage.h"
#include "game/ui/LgeText.h"
#include "game/ui/UIUtils.h"

#include <string>

namespace {

// Indexed by kind: 0 is frames, 1 is backgrounds. The same numbers are the pages of the tab and of
// "_Model".
constexpr const char* ListNames[2] = { "_List0", "_List1" };
constexpr const char* TabNames[2] = { "_FrameTab", "_BgTab" };

// Any kind but BackgroundKind falls to the frames, here and in SetStatus.
const OrderedIntMap& Owned(int kind)
{
    return kind == ThemeWnd::BackgroundKind ? GameParams::_ThemeBg() : GameParams::_ThemeKuang();
}

void SetStatus(int kind, int id, int status)
{
    if (kind == ThemeWnd::BackgroundKind)
        GameParams::SetThemeBg(id, status);
    else
        GameParams::SetThemeKuang(id, status);
}

} // namespace

ThemeWnd::ThemeWnd() = default;

ThemeWnd::~ThemeWnd() = default;

bool ThemeWnd::OnOpen()
{
    engine::GComponent* content = GetContent();
    // Fetched before BindTab, which copies the pointer into its handler and reads the shown kind
    // through it.
    m_model = content->GetController("_Model");
    UIUtils::SetPage(*content, "_CloseModel", m_closeMode);
    if (engine::GObject* close = FindChild("_CloseBtn"))
        close->OnClick().Set([this](engine::EventContext&) { Close(); });
    m_randomBtn = FindChildAs<engine::GButton>("_RandomBtn");
    if (m_randomBtn)
        m_randomBtn->OnClick().Set([this](engine::EventContext&) { RandomUnlock(); });
    if (engine::GObject* video = FindChild("_LookAdsBtn")) {
        video->OnClick().Set([this](engine::EventContext&) { WatchVideo(); });
        if (engine::GObject* coins = video->AsComponent()->GetChild("_CoinLab"))
            SetUiText(coins, "+" + std::to_string(VideoCoins));
    }
    m_bar = std::make_unique<BottomBar>(FindChildAs<engine::GComponent>("_BottomBtn"), this);
    BindTab();
    m_rows[FrameKind] = ThemeManager::GetDatas(FrameKind);
    m_rows[BackgroundKind] = ThemeManager::GetDatas(BackgroundKind);
    for (int kind : { FrameKind, BackgroundKind }) {
        m_lists[kind] = FindChildAs<engine::GList>(ListNames[kind]);
        if (m_lists[kind])
            m_lists[kind]->SetItemRenderer(
                [this, kind](int index, engine::GObject* entry) { RenderEntry(kind, index, entry); });
    }
    return BaseWnd::OnOpen();
}

void ThemeWnd::BindTab()
{
    auto* tab = FindChildAs<engine::GComponent>("_Tab");
    engine::Controller* page = tab ? tab->GetController("Page") : nullptr;
    if (!page)
        return;
    // Lines the tab up with the page the window already shows. After that a tap goes from the
    // button to this controller and on to "_Model".
    page->SetSelectedIndex(ShownKind());
    // The tab and the lists live and go with the same content.
    page->OnChanged([model = m_model](engine::Controller& changed) {
        if (model)
            model->SetSelectedIndex(changed.SelectedIndex());
    });
    for (int kind : { FrameKind, BackgroundKind }) {
        if (engine::GObject* button = tab->GetChild(TabNames[kind]))
            button->OnClick().Set([page, kind](engine::EventContext&) { page->SetSelectedIndex(kind); });
    }
}

bool ThemeWnd::OnShow()
{
    Refresh();
    if (m_bar && m_closeMode == FromBar)
        m_bar->SetPage(BarPage);
    return BaseWnd::OnShow();
}

bool ThemeWnd::OnClose()
{
    const bool fromBoard = m_closeMode == FromBoard;
    // These point into the content, so they are cleared before the base class closes it. From here
    // ShownKind answers FrameKind and List answers null.
    m_lists.fill(nullptr);
    m_model = nullptr;
    m_randomBtn = nullptr;
    const bool closed = BaseWnd::OnClose();
    if (fromBoard)
        MessageSender::Send<MessageId::ThemeChanged>();
    return closed;
}

void ThemeWnd::ChangeLge()
{
    SetLgeText(FindChild("title"), TitleKey);
    SetLgeText(FindChild("_LookAdsBtn"), FreeKey);
    SetLgeText(FindChild("_RandomLab"), RandomKey);
    if (auto* tab = FindChildAs<engine::GComponent>("_Tab")) {
        SetLgeText(tab->GetChild(TabNames[FrameKind]), FramesKey);
        SetLgeText(tab->GetChild(TabNames[BackgroundKind]), BackgroundsKey);
    }
    if (m_bar)
        m_bar->ChangeLge();
    BaseWnd::ChangeLge();
}

bool ThemeWnd::OnBackKey()
{
    if (!IsOpen() || !TakesTouches())
        return false;
    if (m_closeMode == FromBoard)
        Close();
    else if (m_bar)
        m_bar->SetPage(BottomBar::HomePage);
    return true;
}

void ThemeWnd::SetCloseMode(int mode)
{
    // Any value other than 1 becomes FromBar. A window already open changes page at once;
    // otherwise OnOpen applies the mode.
    m_closeMode = mode == FromBoard ? FromBoard : FromBar;
    if (IsOpen())
        UIUtils::SetPage(*GetContent(), "_CloseModel", m_closeMode);
}

int ThemeWnd::ShownKind() const
{
    // Without a model, as when the window is closed, this is FrameKind, so the result is a valid
    // index into the two-entry arrays.
    return m_model && m_model->SelectedIndex() == BackgroundKind ? BackgroundKind : FrameKind;
}

engine::GList* ThemeWnd::List(int kind) const
{
    return kind == FrameKind || kind == BackgroundKind ? m_lists[kind] : nullptr;
}

// Unlike List, this does not check the kind, so callers must pass 0 or 1.
const std::vector<const Theme*>& ThemeWnd::Rows(int kind) const { return m_rows[kind]; }

void ThemeWnd::Refresh()
{
    for (int kind : { FrameKind, BackgroundKind }) {
        if (m_lists[kind])
            m_lists[kind]->SetNumItems(static_cast<int>(Rows(kind).size()));
    }
    // Only the shown kind counts: with 3 backgrounds owned and their page shown, the price is 3 *
    // 50 + 200 = 350.
    m_price = Owned(ShownKind()).Count() * PriceStep + BasePrice;
    if (m_randomBtn)
        m_randomBtn->SetTitle(std::to_string(m_price));
}

void ThemeWnd::RenderEntry(int kind, int index, engine::GObject* entry)
{
    auto* button = dynamic_cast<engine::GButton*>(entry);
    const std::vector<const Theme*>& rows = Rows(kind);
    if (!button || index < 0 || index >= static_cast<int>(rows.size()))
        return;
    const Theme& row = *rows[static_cast<std::size_t>(index)];
    // Cleared on each render because the list entry may have shown a selected row before, and a
    // locked row sets no selection below.
    button->SetSelected(false);
    const std::optional<int> status = Owned(kind).Find(row._ID);
    UIUtils::SetPage(*button, "_Unlock", status ? 0 : 1);
    if (status)
        button->SetSelected(*status == 2);
    if (kind == BackgroundKind || !row._SmallRes.empty())
        button->SetIcon("ui://PT/" + row._SmallRes);
    button->SetData(row._ID);
    const int id = row._ID;
    button->OnClick().Set([this, kind, id](engine::EventContext&) { OnEntryTap(kind, id); });
}

void ThemeWnd::OnEntryTap(int kind, int id)
{
    const std::optional<int> status = Owned(kind).Find(id);
    if (!status)
        return;
    // A tap on status 2 puts the item back to 1, leaving it owned but unused; a tap on 1 makes it
    // 2. Locked ids have already returned.
    SetStatus(kind, id, *status == 2 ? 1 : 2);
    Refresh();
}

void ThemeWnd::RandomUnlock()
{
    const int kind = ShownKind();
    // One copy serves the check, the charge and the refund, so a draw that finds nothing gives
    // back exactly what was taken.
    const int price = m_price;
    if (MessageSender::CoinCount() < price) {
        CoinShortage::Show();
        return;
    }
    MessageSender::ChargeCoins(price);
    const int id = kind == BackgroundKind ? GameParams::RandomThemeBg() : GameParams::RandomThemeKuang();
    if (id == -1) {
        // Everything of the kind is owned already: nothing was bought.
        MessageSender::GrantCoins(price, "");
    } else {
        MessageSender::PlaySfx(BuySound);
        if (!m_notice)
            m_notice = std::make_unique<TipsWnd>();
        m_notice->Open();
        m_notice->SetValue(id);
    }
    // A successful draw raises the owned count and with it the next price: from 350 with 3 owned
    // to 400 with 4.
    Refresh();
}

void ThemeWnd::WatchVideo()
{
    // The token lives as long as this object, not just while the window is open, so a video that
    // pays after closing can still bring its coins.
    MessageSender::RequestVideo([this, alive = std::weak_ptr<int>(m_alive)](bool paid) {
        if (paid && !alive.expired())
            FlyVideoCoins();
    });
}

void ThemeWnd::FlyVideoCoins()
{
    RewardFlight::Path path;
    path.from = ScreenInfo::UsableCentre();
    path.to = CoinIconPos;
    path.target = CoinIcon;
    RewardFlight::Start(RewardKind::Coins, VideoCoins, path, m_alive, {});
}

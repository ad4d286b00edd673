/*
 * Shows the main levels as rows with the first level in the last row, and opens the difficulty
 * window for an unlocked one. OnOpen builds the navigation bar, Opened finds and wires the other
 * children once per build, OnShow brings the displayed progress up to date, and Tick polls what
 * can change while the window stays open. The cached child pointers hold from Opened to OnClose,
 * so Tick tests them before use. Windows opened from here call Show when they are done, which
 * leads back to the refresh.
 */
#include "game/screens/MainWnd.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GList.h"
#include "engine/ui/GTextField.h"
#include "engine/ui/Transition.h"
#include "game/core/Countdown.h"
#include "game/core/IMessageResult.h"
#include "game/core/MessageSender.h"
#include "game/core/OnlineTime.h"
#include "game/progress/CollectStarsWnd.h"
#include "game/progress/GameParams.h"
#include "game/ui/BottomBar.h"
#include "game/screens/DiffLevelWnd.h"
#include "game/ui/LgeText.h"
#include "game/ui/UIUtils.h"

#include <algorithm>
#include <string>

MainWnd::MainWnd() = default;

MainWnd::~MainWnd() = default;

// Only full rows are counted, and a negative maximum gives 0 rows.
int MainWnd::RowCount(int maxLv) { return std::max(0, maxLv / CellsPerRow); }

// Rows run backwards and cells forwards: with 10 rows, row 9 starts at level 0 and row 0 at level
// 9 * CellsPerRow. The row count must be the one the list was filled with, or the numbers shift by
// whole rows.
std::uint16_t MainWnd::LevelOf(int row, int cell, int rows)
{
    return static_cast<std::uint16_t>((rows - 1 - row) * CellsPerRow + cell);
}

// The inverse of LevelOf for the row: with 10 rows, level 0 is in row 9. A level past the end is
// held at row 0, and the inner max keeps the clamp's bounds in order when there are no rows.
int MainWnd::RowOf(int level, int rows)
{
    return std::clamp(rows - 1 - level / CellsPerRow, 0, std::max(0, rows - 1));
}

bool MainWnd::OnOpen()
{
    // The content is new after each opening, so Opened has to find and wire its children again.
    m_setUp = false;
    m_bar = std::make_unique<BottomBar>(FindChildAs<engine::GComponent>("_BottomBtn"), this);
    return BaseWnd::OnOpen();
}

void MainWnd::Opened()
{
    // Open() on an open window plays its (absent) transition again: set up once per build.
    if (m_setUp || !IsOpen())
        return;
    m_setUp = true;
    m_giftCountdown = std::make_unique<Countdown>();
    m_list = FindChildAs<engine::GList>("_List");
    SetupList();
    WireButtons();
}

bool MainWnd::OnShow()
{
    if (m_bar)
        m_bar->SetPage(BottomBar::HomePage);
    // _OpenMaxLv is a zero-based level index, hence the 1 added for display.
    SetLgeTextFormat(m_bestLvBtn, BestLevelKey, { std::to_string(GameParams::_OpenMaxLv() + 1) });
    if (m_redModel)
        m_redModel->SetSelectedIndex(GameParams::CanClaimStar() ? 1 : 0);
    RefreshList();
    return BaseWnd::OnShow();
}

bool MainWnd::OnClose()
{
    // These point into the content that is being closed; as nulls they turn the polling in Tick
    // and the list refresh into no-ops.
    m_list = nullptr;
    m_bestLvBtn = nullptr;
    m_moreGameBtn = nullptr;
    m_redModel = nullptr;
    m_taskRedModel = nullptr;
    m_giftTitle = nullptr;
    return BaseWnd::OnClose();
}

bool MainWnd::Tick(int ms)
{
    if (m_moreGameBtn) {
        IMessageResult* ready = MessageSender::Send<MessageId::QueryMoreGamesReady>();
        // No answer to the query hides the button, just as a false one does.
        m_moreGameBtn->SetVisible(ready && ready->AsBool());
    }
    if (m_taskRedModel) {
        IMessageResult* claimable = MessageSender::Send<MessageId::QueryClaimableTasks>();
        // Page 1 is the red dot; no answer or a count of 0 turns it off.
        m_taskRedModel->SetSelectedIndex(claimable && claimable->AsInt() > 0 ? 1 : 0);
    }
    UpdateGiftTitle();
    return BaseWnd::Tick(ms);
}

void MainWnd::ChangeLge()
{
    SetLgeText(FindChild("logo"), LogoKey);
    SetLgeText(FindChild("_PhotosBtn"), PhotosKey);
    if (m_bar)
        m_bar->ChangeLge();
    BaseWnd::ChangeLge();
}

bool MainWnd::OnBackKey()
{
    if (!IsOpen() || !TakesTouches())
        return false;
    MessageSender::Send<MessageId::OpenExitWindow>();
    return true;
}

// --- Level list

void MainWnd::SetupList()
{
    if (!m_list)
        return;
    // A virtual list reuses a few row objects for all rows, so RenderRow has to set everything a
    // cell shows, including what an earlier level left on it.
    m_list->SetVirtual(true);
    m_list->SetItemRenderer([this](int row, engine::GObject* item) { RenderRow(row, item); });
    // Set last, because the count makes the list ask the renderer for its rows.
    m_list->SetNumItems(RowCount(GameParams::_MaxLv()));
}

void MainWnd::RefreshList()
{
    if (!m_list)
        return;
    // The maximum is read again on every show, since the row count and the level numbering both
    // depend on it.
    const int rows = RowCount(GameParams::_MaxLv());
    m_list->SetNumItems(rows);
    // Brings the newest open level into view; an empty list has no row to scroll to.
    if (rows > 0)
        m_list->ScrollToView(RowOf(GameParams::_OpenMaxLv(), rows), false, true);
}

void MainWnd::RenderRow(int row, engine::GObject* item)
{
    engine::GComponent* rowComponent = item ? item->AsComponent() : nullptr;
    if (!rowComponent)
        return;
    const int rows = RowCount(GameParams::_MaxLv());
    for (int cell = 0; cell < CellsPerRow; ++cell) {
        // Cells are children named "0", "1" and so on; a row that lacks one simply shows fewer
        // levels.
        if (auto* button = rowComponent->GetChildAs<engine::GButton>(std::to_string(cell)))
            RenderCell(*button, LevelOf(row, cell, rows));
    }
}

void MainWnd::RenderCell(engine::GButton& cell, std::uint16_t level)
{
    const std::string number = std::to_string(level + 1);
    cell.SetTitle(number);
    SetUiText(cell.GetChild("title2"), number);

    const int openMax = GameParams::_OpenMaxLv();
    // The newest open level counts as open: with _OpenMaxLv 7, levels 0 to 7 can be tapped, and
    // level 7 is also the last one.
    const bool open = level <= openMax;
    const bool last = level == openMax;
    UIUtils::SetPage(cell, "_Status", open ? 1 : 0);
    engine::Transition* show = cell.GetTransition("show");
    // A reused cell may still be playing the animation of the level it showed before; it is
    // started again below for the last level only.
    if (show)
        show->Stop();
    // The clamp keeps the page within the 0 to 3 stars a cell can show, whatever value is stored.
    UIUtils::SetPage(cell, "_StarLv", std::clamp(GameParams::GetStar(level), 0, 3));
    UIUtils::SetPage(cell, "_Last", last ? 1 : 0);

    if (last) {
        // The rank is asked for only on the newest level's cell; a missing answer or a position of
        // 0 empties the label.
        IMessageResult* rank = MessageSender::Send<MessageId::QueryRank2>();
        const std::int64_t position = rank ? rank->AsLong() : 0;
        SetUiText(cell.GetChild("_PhbLabel"), position != 0 ? RankPrefix + std::to_string(position) : std::string());
        if (show)
            show->Play();
    }

    cell.SetData(level);
    // A reused cell keeps no handler of the level it showed before.
    if (open)
        cell.OnClick().Set([this, level](engine::EventContext&) { OpenDiffLevel(level); });
    else
        cell.OnClick().Clear();
}

// --- Buttons

void MainWnd::WireButtons()
{
    m_bestLvBtn = FindChildAs<engine::GButton>("_BestLvBtn");
    m_moreGameBtn = FindChild("_MoreGameBtn");
    auto* starBtn = FindChildAs<engine::GButton>("_StarBtn");
    // A missing button leaves its pointer null, and the later updates then skip it, so a layout
    // without it still works.
    m_redModel = starBtn ? starBtn->GetController("RedModel") : nullptr;
    auto* taskBtn = FindChildAs<engine::GButton>("_TaskBtn");
    m_taskRedModel = taskBtn ? taskBtn->GetController("RedModel") : nullptr;
    auto* giftBtn = FindChildAs<engine::GComponent>("_LibaoBtn");
    m_giftTitle = giftBtn ? giftBtn->GetChildAs<engine::GTextField>("title") : nullptr;

    if (starBtn)
        starBtn->OnClick().Set([this](engine::EventContext&) { OpenCollectStars(); });
    if (taskBtn)
        taskBtn->OnClick().Set([](engine::EventContext&) { MessageSender::Send<MessageId::OpenTaskWnd>(); });
    if (engine::GObject* settings = FindChild("_SetBtn"))
        settings->OnClick().Set([](engine::EventContext&) { MessageSender::Send<MessageId::OpenSettingWnd>(); });
    if (giftBtn)
        giftBtn->OnClick().Set([](engine::EventContext&) { MessageSender::Send<MessageId::OpenLimitedWnd>(); });
    // The level is read at the tap and not captured here, so the button follows progress made
    // after the wiring.
    if (m_bestLvBtn)
        m_bestLvBtn->OnClick().Set([this](engine::EventContext&) { OpenDiffLevel(GameParams::_OpenMaxLv()); });
    // The player's own photos, until their entry sits beside the special series.
    if (engine::GObject* photos = FindChild("_PhotosBtn")) {
        SetLgeText(photos, PhotosKey);
        photos->OnClick().Set([](engine::EventContext&) { MessageSender::Send<MessageId::OpenMyPhotosWnd>(); });
    }
    if (m_moreGameBtn)
        m_moreGameBtn->OnClick().Set([this](engine::EventContext&) {
            // The value handed to the callback does not matter: home is shown again either way.
            MessageSender::Send<MessageId::OpenMoreGameWnd>(BoolCallback([this](bool) { Show(); }));
        });
}

void MainWnd::OpenDiffLevel(int level)
{
    // Home closes only once a level was started; dismissing the difficulty window leaves it open.
    // The window is kept in a member, so it outlives its own completion call.
    DiffLevelWnd::OpenFor(m_diffLevelWnd, level, DiffLevelWnd::KindMain, [this](bool) { Close(); });
}

void MainWnd::OpenCollectStars()
{
    // A new window each time; its close shows home again, which refreshes the red dot and the list.
    m_collectStarsWnd = std::make_unique<CollectStarsWnd>();
    // Set before Open so that no close can go unreported.
    m_collectStarsWnd->SetOnClosed([this] { Show(); });
    m_collectStarsWnd->Open();
}

void MainWnd::UpdateGiftTitle()
{
    if (!m_giftTitle || !m_giftCountdown)
        return;
    const int showTime = OnlineTime::_ShowTime();
    // A remaining time of 0 means the gift can be claimed, so the label changes from a countdown
    // to the claim text.
    if (showTime == 0) {
        SetLgeText(m_giftTitle, ClaimKey);
        return;
    }
    engine::GTextField* title = m_giftTitle;
    // OnlineTime does the counting: the time is read afresh on every tick, so the elapsed time
    // passed is 0 and the returned remainder is not needed.
    m_giftCountdown->Display([title](const std::string& text) { title->SetText(text); }, showTime, 0);
}

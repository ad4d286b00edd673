/*
 * Shows the five levels of one special series as a list with their stars, the series' star bar and
 * its gift. OnOpen finds the list and sets its renderer, but the item count is set only by
 * ShowSeries, so that call has to follow the opening. Tapping an open entry leads to the
 * difficulty window, whose callback closes this window and asks for the card window to be closed
 * too.
 */
#include "game/screens/SpecialLevelWnd.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GList.h"
#include "engine/ui/GProgressBar.h"
#include "engine/ui/Transition.h"
#include "game/core/MessageSender.h"
#include "game/progress/GameParams.h"
#include "game/screens/DiffLevelWnd.h"
#include "game/screens/SpecialPuzzleWnd.h"
#include "game/ui/LgeText.h"
#include "game/ui/UIUtils.h"

#include <algorithm>
#include <string>

namespace {

constexpr int RewardTaken = -1;

} // namespace

SpecialLevelWnd::SpecialLevelWnd() = default;

SpecialLevelWnd::~SpecialLevelWnd() = default;

bool SpecialLevelWnd::OnOpen()
{
    m_openEntrySeen = false;
    m_list = FindChildAs<engine::GList>("_List");
    if (m_list)
        m_list->SetItemRenderer([this](int index, engine::GObject* entry) { RenderEntry(index, entry); });
    return BaseWnd::OnOpen();
}

bool SpecialLevelWnd::OnClose()
{
    // The list belongs to the content, so a ShowSeries call after closing finds null and skips it.
    m_list = nullptr;
    return BaseWnd::OnClose();
}

void SpecialLevelWnd::ChangeLge()
{
    SetTitle(SpecialPuzzleWnd::SeriesNameKey(m_series));
    BaseWnd::ChangeLge();
}

void SpecialLevelWnd::ShowSeries(int first, int series)
{
    m_first = first;
    m_series = series;
    GameParams::Set_GameShowPage(series);
    GameParams::Set_GameShowLvBegin(first);
    // For series 1, first is 16, so the value passed here is 21, one past its last level, 20.
    GameParams::SetSpecialMaxLv(first + LevelCount);
    GameParams::SetOpenSpecialMaxLv(first, LevelCount);
    SetTitle(SpecialPuzzleWnd::SeriesNameKey(series));
    // Entries render in order from 0, so each knows whether an open one came before.
    m_openEntrySeen = false;
    if (m_list)
        m_list->SetNumItems(LevelCount);
    ShowStars();
}

void SpecialLevelWnd::ShowStars()
{
    auto* bar = FindChildAs<engine::GProgressBar>("bar");
    auto* gift = FindChildAs<engine::GButton>("_Libao");
    const int stars = GameParams::GetSpecialPuzzleRewards(m_series);
    if (bar)
        bar->SetMax(static_cast<float>(SeriesStars));
    if (stars == RewardTaken) {
        if (gift) {
            gift->SetGrayed(true);
            gift->SetTouchable(false);
        }
        if (bar)
            bar->SetValue(static_cast<float>(SeriesStars));
        return;
    }
    if (bar)
        bar->SetValue(static_cast<float>(stars));
    // Reached only while the reward is untaken: 14 stars leave the gift still, 15 play its
    // transition.
    engine::Transition* show = gift ? gift->GetTransition("show") : nullptr;
    if (show && stars == SeriesStars)
        show->Play();
}

void SpecialLevelWnd::RenderEntry(int index, engine::GObject* entry)
{
    auto* button = dynamic_cast<engine::GButton*>(entry);
    if (!button)
        return;
    // With m_first 16, index 2 is level 18 and is titled "3".
    const int level = m_first + index;
    const int stars = GameParams::GetSpecialStar(level, -1);
    button->SetData(index);
    button->SetTitle(std::to_string(index + 1));
    if (stars == -1 && m_openEntrySeen) {
        UIUtils::SetPage(*button, "_Disable", 1);
        UIUtils::SetPage(*button, "star", 0);
        // The same entry may have been open in an earlier render, so its old tap handler has to
        // go.
        button->OnClick().Clear();
        return;
    }
    UIUtils::SetPage(*button, "_Disable", 0);
    // An uncleared first entry has -1 stars, which becomes page 0.
    UIUtils::SetPage(*button, "star", std::max(0, stars));
    m_openEntrySeen = true;
    button->OnClick().Set([this, level](engine::EventContext&) { ChooseDifficulty(level); });
}

void SpecialLevelWnd::ChooseDifficulty(int level)
{
    DiffLevelWnd::OpenFor(m_diffLevelWnd, level, DiffLevelWnd::KindSpecial, [this](bool) {
        Close();
        // The card window owns this one. ThemeMgr sets it aside on this message instead of
        // destroying it, so this object outlives the callback.
        MessageSender::Send<MessageId::CloseSpecialPuzzleWnd>();
    });
}

/*
 * Fills a list with one button per animal level and passes a tapped level to the difficulty
 * window. OnOpen publishes the series bounds and sets the renderer, OnShow sets the item count,
 * and RenderEntry then dresses each button. The count has to come after the renderer, since the
 * entries are drawn through it.
 */
#include "game/screens/AnimalWindow.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GList.h"
#include "engine/ui/GLoader.h"
#include "game/core/MessageSender.h"
#include "game/progress/GameParams.h"
#include "game/screens/DiffLevelWnd.h"

AnimalWindow::AnimalWindow() = default;

AnimalWindow::~AnimalWindow() = default;

bool AnimalWindow::OnOpen()
{
    _BeginIndex = 0;
    // DiffLevelWnd subtracts this shared value to number special levels, so it has to be 0 here:
    // level 4 is then titled 5.
    GameParams::Set_GameShowLvBegin(_BeginIndex);
    GameParams::SetSpecialMaxLv(_LevelNum);
    GameParams::SetOpenSpecialMaxLv(0, _LevelNum);
    m_list = FindChildAs<engine::GList>("_List");
    if (m_list)
        m_list->SetItemRenderer([this](int index, engine::GObject* entry) { RenderEntry(index, entry); });
    return BaseWnd::OnOpen();
}

bool AnimalWindow::OnShow()
{
    if (m_list)
        m_list->SetNumItems(_LevelNum);
    return BaseWnd::OnShow();
}

bool AnimalWindow::OnClose()
{
    m_list = nullptr;
    const bool closed = BaseWnd::OnClose();
    m_pictures.Clear(); // after the loaders that showed them
    return closed;
}

void AnimalWindow::ChangeLge()
{
    SetTitle(TitleKey);
    BaseWnd::ChangeLge();
}

void AnimalWindow::RenderEntry(int index, engine::GObject* entry)
{
    auto* button = dynamic_cast<engine::GButton*>(entry);
    if (!button)
        return;
    if (engine::Controller* stars = button->GetController("_Star"))
        stars->SetSelectedIndex(GameParams::GetSpecialStar(index, 0));
    button->SetData(index);
    button->SetTitle(std::to_string(index + 1));
    const int level = index + _BeginIndex;
    // Set replaces the handler, so an entry rendered again does not open two levels with one tap.
    button->OnClick().Set([this, level](engine::EventContext&) { ChooseDifficulty(level); });
    m_pictures.Show(button->GetChildAs<engine::GLoader>("icon"), PictureName(index));
}

void AnimalWindow::ChooseDifficulty(int level)
{
    DiffLevelWnd::OpenFor(m_diffLevelWnd, level, DiffLevelWnd::KindSpecial, [this](bool) {
        // Runs from the difficulty window's OnClose, after StartLevel was sent.
        Close();
        // The card window goes too: the level is played from the board now.
        MessageSender::Send<MessageId::CloseSpecialPuzzleWnd>();
    });
}

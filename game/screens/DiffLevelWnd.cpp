/*
 * Turns a level's star count into three difficulty buttons, and a tap on one into a level start.
 * OnOpen finds the buttons and ShowLevel fills them, so the window has to be open before it is
 * filled; OpenFor keeps that order. ShowLevel reads the stars once, and the locks, marks,
 * preselection and texts all derive from that value. A tap only records the choice and closes the
 * window; OnClose then sends StartLevel and runs the completion.
 */
#include "game/screens/DiffLevelWnd.h"

#include "engine/ui/Controller.h"
#include "engine/ui/GButton.h"
#include "game/core/MessageSender.h"
#include "game/progress/GameParams.h"
#include "game/config/PtLevels.h"
#include "game/puzzle/PieceLayout.h"
#include "game/ui/LgeText.h"
#include "game/ui/UIUtils.h"

#include <string>

namespace {

// Indexed by difficulty, so the order here decides which button stands for which difficulty.
constexpr const char* ItemNames[DiffLevelWnd::DifficultyCount] = { "_Item1", "_Item2", "_Item3" };

} // namespace

const char* DiffLevelWnd::DifficultyKey(int difficulty)
{
    static constexpr const char* Keys[DifficultyCount] = { "普通", "困难", "专家" };
    return difficulty >= 0 && difficulty < DifficultyCount ? Keys[difficulty] : "";
}

int DiffLevelWnd::RewardCoins(int difficulty)
{
    // The default takes every value besides 0 and 1, so an out-of-range difficulty earns the
    // expert reward.
    switch (difficulty) {
    case 0:
        return GameParams::DiffLevelCoin1;
    case 1:
        return GameParams::DiffLevelCoin2;
    default:
        return GameParams::DiffLevelCoin3;
    }
}

// With 1 star, difficulty 1 is open and 2 is locked; a second star opens 2 as well.
bool DiffLevelWnd::Locked(int difficulty, int stars)
{
    switch (difficulty) {
    case 0:
        return false;
    case 1:
        return stars <= 0;
    default:
        return stars < 2;
    }
}

// Exactly one button is preselected for any star count from 0 up, the same one DefaultDifficulty
// returns: 2 or 3 stars both give difficulty 2.
bool DiffLevelWnd::Preselected(int difficulty, int stars)
{
    switch (difficulty) {
    case 0:
        return stars == 0;
    case 1:
        return stars == 1;
    default:
        return stars > 1;
    }
}

int DiffLevelWnd::DefaultDifficulty(int stars) { return stars == 0 ? 0 : stars == 1 ? 1 : 2; }

const char* DiffLevelWnd::UnlockKey(int difficulty)
{
    static constexpr const char* Keys[DifficultyCount] = { "", "先在普通难度下完成本关", "先在困难难度下完成本关" }; // i18n
    return difficulty > 0 && difficulty < DifficultyCount ? Keys[difficulty] : "";
}

bool DiffLevelWnd::OnOpen()
{
    // Cleared on each opening so that a choice from an earlier one cannot start a level when this
    // one is closed.
    m_chosen = false;
    for (int difficulty = 0; difficulty < DifficultyCount; ++difficulty) {
        m_items[difficulty] = FindChildAs<engine::GButton>(ItemNames[difficulty]);
        if (m_items[difficulty])
            m_items[difficulty]->OnClick().Set([this, difficulty](engine::EventContext&) { OnItemClick(difficulty); });
    }
    return BaseWnd::OnOpen();
}

void DiffLevelWnd::ShowLevel(int level, int kind, Completion callback)
{
    m_level = level;
    m_kind = kind;
    // StarsOfLevel reads m_level and m_kind, so both are set before it; SetupItem and ShowTexts
    // then work from the stored count.
    m_stars = StarsOfLevel();
    m_callback = std::move(callback);
    for (int difficulty = 0; difficulty < DifficultyCount; ++difficulty)
        SetupItem(difficulty, m_stars);
    ShowTexts();
    m_difficulty = DefaultDifficulty(m_stars);
}

void DiffLevelWnd::OpenFor(std::unique_ptr<DiffLevelWnd>& kept, int level, int kind, Completion callback)
{
    if (!kept)
        kept = std::make_unique<DiffLevelWnd>();
    kept->Open();
    kept->ShowLevel(level, kind, std::move(callback));
}

void DiffLevelWnd::ShowTexts()
{
    ShowTitle();
    SetLgeText(FindChild("_StarsLab"), StarsKey);
    for (int difficulty = 0; difficulty < DifficultyCount; ++difficulty) {
        engine::GButton* item = m_items[difficulty];
        if (!item)
            continue;
        SetLgeText(item, DifficultyKey(difficulty));
        SetLgeText(item->GetChild("_DescLab"), RewardKey);
        SetLgeText(item->GetChild("_LockLab"), Locked(difficulty, m_stars) ? UnlockKey(difficulty) : "");
    }
}

int DiffLevelWnd::StarsOfLevel() const
{
    // A photo keeps its stars in the album under its id; with no current album it counts as
    // uncleared, which leaves only the normal difficulty open.
    if (m_kind == KindPhoto) {
        const PhotoAlbum* album = PhotoAlbum::Current();
        return album ? album->Stars(m_level) : 0;
    }
    return m_kind == KindSpecial ? GameParams::GetSpecialStar(m_level, 0) : GameParams::GetStar(m_level);
}

void DiffLevelWnd::ShowTitle()
{
    if (m_kind == KindPhoto) {
        const PhotoAlbum* album = PhotoAlbum::Current();
        // A photo id is not its position, so the title takes the album's index plus 1; without an
        // album it reads 1.
        SetTitleFormat(PhotoTitleKey, { std::to_string((album ? album->IndexOf(m_level) : 0) + 1) });
        return;
    }
    // A special level is numbered within its series: with a series beginning at 16, level 18 is
    // titled 3, while main level 18 is titled 19.
    const int titleNumber = m_kind == KindSpecial ? m_level - GameParams::_GameShowLvBegin() + 1 : m_level + 1;
    SetTitleFormat(TitleKey, { std::to_string(titleNumber) });
}

void DiffLevelWnd::SetupItem(int difficulty, int stars)
{
    engine::GButton* item = m_items[difficulty];
    if (!item)
        return;
    const bool locked = Locked(difficulty, stars);
    UIUtils::SetPage(*item, "_Lock", locked ? 1 : 0);
    // The star count is one above the highest cleared difficulty, so 2 stars mark difficulties 0
    // and 1 as done and leave 2 unmarked.
    UIUtils::SetPage(*item, "_Done", stars > difficulty ? 1 : 0);
    item->SetSelected(Preselected(difficulty, stars));
    // This is what enforces the lock: OnItemClick does not test it again.
    item->SetTouchable(!locked);
    item->SetData(difficulty);
    if (engine::GObject* play = item->GetChild("_PlayBtn"))
        play->SetData(difficulty);
    SetUiText(item->GetChild("num"), std::to_string(RewardCoins(difficulty)));
    const int pieces = LayoutPieces(difficulty);
    // A layout without a positive piece count leaves the label empty instead of showing 0.
    SetUiText(item->GetChild("pieces"), pieces > 0 ? std::to_string(pieces) : std::string());
}

int DiffLevelWnd::LayoutPieces(int difficulty) const
{
    // A photo has no level line of its own; LayoutLine maps its id to a line of the main table,
    // which supplies the cut.
    if (m_kind == KindPhoto)
        return PieceLayout::PieceCountOf(PtLevels::GetUnit(PhotoAlbum::LayoutLine(m_level), difficulty));
    const std::string layout = m_kind == KindSpecial ? PtLevels::GetSpecialUnit(m_level, difficulty)
                                                     : PtLevels::GetUnit(m_level, difficulty);
    return PieceLayout::PieceCountOf(layout);
}

void DiffLevelWnd::OnItemClick(int difficulty)
{
    m_difficulty = difficulty;
    engine::GButton* tapped = m_items[difficulty];
    if (tapped && tapped->Selected()) {
        // The buttons act as a radio group: once the tapped one is selected, the others are
        // cleared by hand.
        for (engine::GButton* other : m_items) {
            if (other && other != tapped)
                other->SetSelected(false);
        }
    }
    // Has to be set before Close, because OnClose tells a choice from a plain close by this flag.
    m_chosen = true;
    Close();
}

void DiffLevelWnd::ChangeLge()
{
    ShowTexts();
    BaseWnd::ChangeLge();
}

bool DiffLevelWnd::OnClose()
{
    if (m_chosen) {
        // Once per choice, even if the close were reported twice.
        m_chosen = false;
        MessageSender::Send<MessageId::StartLevel>(m_level, m_difficulty, m_kind);
        // Called through a copy, so the running function stays alive even if the completion leads
        // to ShowLevel and m_callback is replaced.
        if (Completion done = m_callback)
            done(true);
    }
    // The buttons belong to the content; null entries make SetupItem, ShowTexts and Item skip them
    // until the next OnOpen.
    m_items.fill(nullptr);
    return BaseWnd::OnClose();
}

engine::GButton* DiffLevelWnd::Item(int difficulty) const
{
    return difficulty >= 0 && difficulty < DifficultyCount ? m_items[difficulty] : nullptr;
}

/*
 * Shows a saved board's summary and reports the player's answer through a callback. Offer stores
 * the board and the callback and opens the window; a button records its choice and closes it;
 * OnClose then delivers the recorded choice. Each path ends in OnClose, so a close without a
 * button reports the Dismissed set by Offer.
 */
#include "game/puzzle/ResumeWnd.h"

#include "engine/ui/GObject.h"
#include "game/ui/LgeText.h"

#include <cstdio>
#include <string>

namespace {

const char* const kDifficultyKeys[] = { "普通", "困难", "专家" }; // i18n

} // namespace

// The fields are filled before Open, because the texts are made from them. Resetting the choice
// matters when the window is reused: an old answer would make Choose ignore the buttons.
void ResumeWnd::Offer(const SavedBoard& board, int home, Purpose purpose, Chosen chosen)
{
    m_board = board;
    m_home = home;
    m_purpose = purpose;
    m_chosen = std::move(chosen);
    m_choice = Choice::Dismissed;
    Open();
}

bool ResumeWnd::OnOpen()
{
    if (engine::GObject* proceed = FindChild("_ContinueBtn"))
        proceed->OnClick().Add([this](engine::EventContext&) { Choose(Choice::Continue); });
    if (engine::GObject* other = FindChild("_OtherBtn"))
        other->OnClick().Add([this](engine::EventContext&) { Choose(Choice::Other); });
    return BaseWnd::OnOpen();
}

void ResumeWnd::ChangeLge()
{
    SetTitle(TitleKey);
    // The level's own number: a special level counts within its series.
    const int number = m_board.kind == 1 ? m_board.level - m_board.seriesBegin + 1 : m_board.level + 1;
    // Levels count from 0 but show from 1: ordinary level 7 reads 8, and special level 25 of a
    // series that begins at 20 reads 6.
    SetLgeTextFormat(FindChild("_LevelLab"), LevelKey, { std::to_string(number) });
    // Guards the index into the three difficulty names; another value leaves the label as it is.
    if (m_board.difficulty >= 0 && m_board.difficulty <= 2)
        SetLgeText(FindChild("_DiffLab"), kDifficultyKeys[m_board.difficulty]);
    SetLgeTextFormat(FindChild("_PiecesLab"), PiecesKey,
                     { std::to_string(m_home), std::to_string(m_board.slots.size()) });
    SetLgeTextFormat(FindChild("_TimeLab"), TimeKey, { PlayTime(m_board.playedMs) });
    SetLgeText(FindChild("_ContinueBtn"), ContinueKey);
    SetLgeText(FindChild("_OtherBtn"), m_purpose == Purpose::OnBoard ? StartOverKey : LaterKey);
}

void ResumeWnd::Choose(Choice choice)
{
    // The first tap decides; the close runs its course.
    if (m_choice != Choice::Dismissed || !IsOpen())
        return;
    m_choice = choice;
    BlockInput();
    Close();
}

bool ResumeWnd::OnClose()
{
    const bool closed = BaseWnd::OnClose();
    // Taken first: the answer may offer again.
    Chosen chosen = std::move(m_chosen);
    // A moved-from std::function has no specified content, so it is emptied explicitly; otherwise
    // a second close might call it again.
    m_chosen = nullptr;
    if (chosen)
        chosen(m_choice);
    return closed;
}

std::string ResumeWnd::PlayTime(std::int64_t ms)
{
    // Part seconds are dropped: 65999 ms reads 1:05, and 3725000 ms reads 1:02:05.
    const std::int64_t seconds = ms / 1000;
    char text[32];
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    return text;
}

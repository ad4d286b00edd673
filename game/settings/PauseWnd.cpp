/*
 * Shows the pause choices and carries out the chosen one only after the window has closed. A
 * button tap goes through CloseWith(), which stores the action and starts the close; OnClose()
 * then takes the action and passes it to RunAction(). Ways of closing that bypass CloseWith()
 * leave the action at Continue, so the level resumes.
 */
#include "game/settings/PauseWnd.h"

#include "engine/ui/GComponent.h"
#include "game/core/MessageSender.h"
#include "game/settings/SoundSwitches.h"
#include "game/ui/LgeText.h"

bool PauseWnd::OnOpen()
{
    const auto bind = [this](const char* name, CloseAction action) {
        if (engine::GObject* button = FindChild(name))
            button->OnClick().Set([this, action](engine::EventContext&) { CloseWith(action); });
    };
    bind("_ContinueBtn", CloseAction::Continue);
    bind("_RestartBtn", CloseAction::Restart);
    bind("_HomeBtn", CloseAction::Home);
    if (engine::GObject* rank = FindChild("_RankBtn"))
        rank->OnClick().Set([this](engine::EventContext&) {
            // Leaves m_action alone and does not close, so the pause is still there afterwards.
            if (TakesTouches())
                MessageSender::Send<MessageId::OpenLeaderboardUI>();
        });
    SoundSwitches::Bind(*GetContent());
    return BaseWnd::OnOpen();
}

bool PauseWnd::OnShow()
{
    m_action = CloseAction::Continue;
    return BaseWnd::OnShow();
}

void PauseWnd::CloseWith(CloseAction action)
{
    // Once the window takes no touches, a further tap can neither replace the chosen action nor
    // close again.
    if (!TakesTouches())
        return;
    m_action = action;
    Close();
}

bool PauseWnd::OnClose()
{
    // Read once the close has played; a later opening starts from Continue.
    const CloseAction action = m_action;
    // The action is copied and reset before RunAction(), and the base class closes first, so a
    // message that opens the pause again meets a closed window with a fresh state.
    m_action = CloseAction::Continue;
    const bool closed = BaseWnd::OnClose();
    RunAction(action);
    return closed;
}

void PauseWnd::RunAction(CloseAction action)
{
    switch (action) {
    case CloseAction::Continue:
        MessageSender::Send<MessageId::GameResume>();
        break;
    case CloseAction::Restart:
        // The answer is ignored, and the restart waits inside the callback so that it comes after
        // the interstitial, not beneath it.
        MessageSender::RequestInterstitial([](bool) { MessageSender::Send<MessageId::RestartLevel>(); });
        break;
    case CloseAction::Home:
        MessageSender::RequestInterstitial([](bool) { MessageSender::Send<MessageId::LeaveLevel>(); });
        break;
    }
}

void PauseWnd::ChangeLge()
{
    SetTitle(TitleKey);
    SetLgeText(FindChild("_ContinueBtn"), ContinueKey);
    SetLgeText(FindChild("_RestartBtn"), RestartKey);
    SetLgeText(FindChild("_HomeBtn"), HomeKey);
    SetLgeText(FindChild("_RankBtn"), RankKey);
    // The switches need the content, which is dereferenced here, so they are translated only while
    // the window is open.
    if (IsOpen())
        SoundSwitches::ChangeLge(*GetContent());
    BaseWnd::ChangeLge();
}

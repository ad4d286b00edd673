/*
 * Answers the messages that open the main window and the exit window, and sends a first-time
 * player straight into a level. The windows are made when first needed and then reused.
 */
#include "game/startup/EntryMgr.h"

#include "game/config/GameSettings.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/screens/MainWnd.h"
#include "game/startup/ExitWindow.h"


EntryMgr::EntryMgr() = default;

EntryMgr::~EntryMgr() = default;

void EntryMgr::Init()
{
    RegisterHandler<MessageId::OpenMainWnd>([this](SignalMessage&) -> IntResult* {
        OpenMainWnd();
        return IntResult::Create(1);
    });
    RegisterHandler<MessageId::OpenExitWindow>([this](SignalMessage&) -> IntResult* {
        if (!m_exitWindow)
            m_exitWindow = std::make_unique<ExitWindow>();
        m_exitWindow->Open();
        return IntResult::Create(1);
    });
    RegisterHandler<MessageId::ClaimableTaskCount>([](IntMessage&) -> IntResult* { return IntResult::Create(1); });
}

void EntryMgr::Release() { ClearHandlers(); }

bool EntryMgr::FirstLogin()
{
    const int stored = PlayerPrefsMgr::GetInt(FirstLoginKey, 0);
    // Asking also marks the entry as made, so only the first call returns true; a second check in
    // the same entry would take the player for a returning one.
    PlayerPrefsMgr::SetInt(FirstLoginKey, 1);
    return stored == 0;
}

void EntryMgr::OpenMainWnd()
{
    if (FirstLogin()) {
        // Sent before StartLevel, so the ranking has its board when the level begins.
        MessageSender::Send<MessageId::BeginRealTimeRank>(std::string_view(GameSettings::LevelLeaderboardId()));
        MessageSender::Send<MessageId::StartLevel>(0, 0, 0);
        // The main window is not made on this path, so Main() stays null until a later
        // OpenMainWnd.
        return;
    }
    if (!m_mainWnd)
        m_mainWnd = std::make_unique<MainWnd>();
    m_mainWnd->Open();
}

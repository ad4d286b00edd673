/*
 * Answers the entry and exit messages. Init() registers the handlers, and OpenMainWnd() chooses
 * between starting the first level and showing the main window by a flag stored in the player
 * preferences. Windows are created on first use and kept for later openings.
 */
#include "game/core/EntryMgr.h"

#include "engine/core/Runtime.h"
#include "engine/res/Resources.h"
#include "game/core/ExitWindow.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/screens/MainWnd.h"

#include <nlohmann/json.hpp>

EntryMgr::EntryMgr() = default;

// Defined here, where ExitWindow is a complete type, because unique_ptr needs that to delete it.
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
    // Written on every call, so asking twice during the first entry gives true, then false.
    PlayerPrefsMgr::SetInt(FirstLoginKey, 1);
    return stored == 0;
}

std::string EntryMgr::LevelLeaderboardId()
{
    engine::Runtime* run = engine::Runtime::Current();
    if (!run)
        return {};
    std::optional<std::string> text = run->GetResources().LoadText("settings.json");
    if (!text)
        return {};
    // With exceptions off, malformed text yields a discarded value, which the check below turns
    // into an empty id.
    const nlohmann::json settings = nlohmann::json::parse(*text, nullptr, false);
    const nlohmann::json::json_pointer path("/services/leaderboards/levels");
    if (settings.is_discarded() || !settings.contains(path) || !settings[path].is_string())
        return {};
    return settings[path].get<std::string>();
}

void EntryMgr::OpenMainWnd()
{
    if (FirstLogin()) {
        // The temporary string lives until the whole Send expression ends, so the view stays valid
        // during the call.
        MessageSender::Send<MessageId::BeginRealTimeRank>(std::string_view(LevelLeaderboardId()));
        MessageSender::Send<MessageId::StartLevel>(0, 0, 0);
        return;
    }
    if (!m_mainWnd)
        m_mainWnd = std::make_unique<MainWnd>();
    m_mainWnd->Open();
}

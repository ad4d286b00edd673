#pragma once
// EntryMgr: the way into the game and out of it.
//   40 OpenMainWnd: the very first entry starts level (0, 0, 0) at once (after
//      76 BeginRealTimeRank with the level leaderboard); later entries open
//      the main window. -> 1
//   41 OpenExitWindow: opens ExitWindow. -> 1
//   3 ClaimableTaskCount: -> 1, nothing else.

#include "game/core/IModule.h"
#include "game/core/MessageModule.h"

#include <memory>
#include <string>

class ExitWindow;

class EntryMgr final : public MessageModule, public IModule {
public:
    static constexpr const char* FirstLoginKey = "FirstLogin";

    EntryMgr();
    ~EntryMgr() override;

    void Init() override;
    void Release() override;

    // True on the first entry ever: "FirstLogin" was 0; it is 1 from now on.
    static bool FirstLogin();
    // The leaderboard of levels from the service settings ("" when unset).
    static std::string LevelLeaderboardId();

    ExitWindow* Exit() const { return m_exitWindow.get(); }

private:
    void OpenMainWnd();
    // The main window opens here once it exists; until then a later entry
    // leaves the player where they are.
    void OpenMainWindowWhenBuilt() {}

    std::unique_ptr<ExitWindow> m_exitWindow;
};

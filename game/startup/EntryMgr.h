#pragma once
// EntryMgr: the way into the game and out of it.
//   OpenMainWnd: the very first entry starts level (0, 0, 0) at once (after
//      BeginRealTimeRank with the level leaderboard); later entries open
//      the main window. -> 1
//   OpenExitWindow: opens ExitWindow. -> 1
//   ClaimableTaskCount: -> 1, nothing else.

#include "game/core/IModule.h"
#include "game/core/MessageModule.h"

#include <memory>
#include <string>

class ExitWindow;
class MainWnd;

class EntryMgr final : public MessageModule, public IModule {
public:
    static constexpr const char* FirstLoginKey = "FirstLogin";

    EntryMgr();
    ~EntryMgr() override;

    void Init() override;
    void Release() override;

    // True on the first entry ever: "FirstLogin" was 0; it is 1 from now on.
    static bool FirstLogin();

    ExitWindow* Exit() const { return m_exitWindow.get(); }
    MainWnd* Main() const { return m_mainWnd.get(); }

private:
    void OpenMainWnd();

    std::unique_ptr<ExitWindow> m_exitWindow;
    std::unique_ptr<MainWnd> m_mainWnd; // made on the first entry home, then reopened
};

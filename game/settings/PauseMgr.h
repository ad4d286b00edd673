#pragma once
// PauseMgr: the pause window. OpenPauseWnd (sent by the play module when a
// level is paused; its value is not used) makes the window once and opens
// it; no answer.

#include "game/core/IModule.h"
#include "game/core/MessageModule.h"

#include <memory>

class PauseWnd;

class PauseMgr final : public MessageModule, public IModule {
public:
    PauseMgr();
    ~PauseMgr() override;

    void Init() override;
    void Release() override;

    PauseWnd* Window() const { return m_pauseWnd.get(); }

private:
    std::unique_ptr<PauseWnd> m_pauseWnd;
};

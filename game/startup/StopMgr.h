#pragma once
// StopMgr: opens StopWindow on ShowWelcomeBack (sent when the idle dimmer
// dims the screen); answers nothing.

#include "game/core/IModule.h"
#include "game/core/MessageModule.h"

#include <memory>

class StopWindow;

class StopMgr final : public MessageModule, public IModule {
public:
    StopMgr();
    ~StopMgr() override;

    void Init() override;
    void Release() override;

    StopWindow* Window() const { return m_window.get(); }

private:
    std::unique_ptr<StopWindow> m_window;
};

#pragma once
// SplashMgr: the first-stage module that opens the splash on ShowSplash.

#include "game/core/IModule.h"
#include "game/core/MessageModule.h"

#include <memory>

class SplashWnd;

class SplashMgr final : public MessageModule, public IModule {
public:
    SplashMgr();
    ~SplashMgr() override;

    void Init() override;
    void Release() override;

    SplashWnd* Window() const { return m_window.get(); }

private:
    std::unique_ptr<SplashWnd> m_window;
};

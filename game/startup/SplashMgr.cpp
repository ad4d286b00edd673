#include "game/startup/SplashMgr.h"

#include "engine/ui/UIPackage.h"
#include "game/core/MessageResults.h"
#include "game/startup/SplashWnd.h"

SplashMgr::SplashMgr() = default;

SplashMgr::~SplashMgr() = default;

void SplashMgr::Init()
{
    RegisterHandler<MessageId::ShowSplash>([this](SignalMessage&) -> IntResult* {
        // The windows after the splash need "UI/PT": parse it on a worker while
        // the splash plays, so adding it then costs the main thread little.
        engine::UIPackage::PrefetchPackage("UI/PT");
        if (!m_window)
            m_window = std::make_unique<SplashWnd>();
        m_window->Open();
        return IntResult::Create(0);
    });
}

void SplashMgr::Release() { ClearHandlers(); }

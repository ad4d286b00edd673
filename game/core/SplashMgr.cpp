/*
 * Opens the splash window on each ShowSplash message, creating it at the first one and reusing it
 * afterwards; the handler captures `this`.
 */
#include "game/core/SplashMgr.h"

#include "game/core/MessageResults.h"
#include "game/core/SplashWnd.h"

SplashMgr::SplashMgr() = default;

SplashMgr::~SplashMgr() = default;

void SplashMgr::Init()
{
    RegisterHandler(MessageId::ShowSplash, [this](IMessage&) -> IMessageResult* {
        if (!m_window)
            m_window = std::make_unique<SplashWnd>();
        m_window->Open();
        return IntResult::Create(0);
    });
}

void SplashMgr::Release() { ClearHandlers(); }

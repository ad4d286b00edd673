/*
 * Builds the pause window on the first OpenPauseWnd and reuses it; Release() drops the handler but
 * keeps the window.
 */
#include "game/settings/PauseMgr.h"

#include "game/settings/PauseWnd.h"

PauseMgr::PauseMgr() = default;

// Defined here, where PauseWnd is a complete type, as the unique_ptr needs to delete it.
PauseMgr::~PauseMgr() = default;

void PauseMgr::Init()
{
    RegisterHandler<MessageId::OpenPauseWnd>([this](IntMessage&) {
        if (!m_pauseWnd)
            m_pauseWnd = std::make_unique<PauseWnd>();
        m_pauseWnd->Open();
    });
}

void PauseMgr::Release() { ClearHandlers(); }

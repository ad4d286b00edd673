/*
 * Opens one StopWindow on ShowWelcomeBack, built at the first message and used again for later
 * ones.
 */
#include "game/startup/StopMgr.h"

#include "game/startup/StopWindow.h"

StopMgr::StopMgr() = default;

// Defined here because unique_ptr needs the complete StopWindow type to delete it.
StopMgr::~StopMgr() = default;

void StopMgr::Init()
{
    RegisterHandler<MessageId::ShowWelcomeBack>([this](SignalMessage&) {
        if (!m_window)
            m_window = std::make_unique<StopWindow>();
        m_window->Open();
    });
}

void StopMgr::Release() { ClearHandlers(); }

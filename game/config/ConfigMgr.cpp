/*
 * Answers the configuration-ready query with the value m_ready has at that moment, until Release
 * clears the handlers.
 */
#include "game/config/ConfigMgr.h"

#include "game/core/MessageResults.h"

void ConfigMgr::Init()
{
    m_ready = true;
    RegisterHandler<MessageId::QueryConfigReady>([this](SignalMessage&) { return BoolResult::Create(m_ready); });
}

void ConfigMgr::Release() { ClearHandlers(); }

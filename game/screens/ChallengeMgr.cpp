/*
 * Opens the challenge window on request and keeps it between openings; the handler captures this,
 * so Release clears it before the module goes out of use.
 */
#include "game/screens/ChallengeMgr.h"

#include "game/core/MessageResults.h"
#include "game/screens/ChallengeWnd.h"

ChallengeMgr::ChallengeMgr() = default;

ChallengeMgr::~ChallengeMgr() = default;

void ChallengeMgr::Init()
{
    RegisterHandler<MessageId::OpenChallengeWnd>([this](SignalMessage&) {
        if (!m_challengeWnd)
            m_challengeWnd = std::make_unique<ChallengeWnd>();
        m_challengeWnd->Open();
        return IntResult::False();
    });
}

void ChallengeMgr::Release() { ClearHandlers(); }

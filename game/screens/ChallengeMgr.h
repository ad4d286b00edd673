#pragma once
// ChallengeMgr: the daily challenge window. OpenChallengeWnd (its value is
// not used) makes the window once and opens it -> 0. The navigation bar's
// challenge tab and the level-complete window of a challenge send it.
//
// The window shows the navigation bar of the screens, so it lives with them,
// above the shop whose module the message list names for it.

#include "game/core/IModule.h"
#include "game/core/MessageModule.h"

#include <memory>

class ChallengeWnd;

class ChallengeMgr final : public MessageModule, public IModule {
public:
    ChallengeMgr();
    ~ChallengeMgr() override;

    void Init() override;
    void Release() override;

    ChallengeWnd* Window() const { return m_challengeWnd.get(); }

private:
    std::unique_ptr<ChallengeWnd> m_challengeWnd;
};

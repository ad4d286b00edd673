#pragma once
// TimedCounterMgr: the first-stage module that advances the online-gift clock
// every tick. It answers no messages. It owns the run's OnlineTime state, so
// that state lives exactly as long as the module (the whole run).

#include "game/core/IModule.h"
#include "game/core/ITickable.h"
#include "game/core/MessageModule.h"
#include "game/core/OnlineTime.h"

class TimedCounterMgr final : public MessageModule, public IModule, public ITickable {
public:
    void Init() override {}
    void Release() override {}
    // Recomputes OnlineTime's wait; always true.
    bool Tick(int ms) override;

private:
    OnlineTime m_onlineTime;
};

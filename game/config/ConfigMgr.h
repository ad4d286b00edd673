#pragma once
// ConfigMgr: the first-stage module that tells the splash window whether
// configuration is ready (QueryConfigReady). Every table ships with the
// game and is parsed on first use, so the answer is yes from Init on.

#include "game/core/IModule.h"
#include "game/core/MessageModule.h"

class ConfigMgr final : public MessageModule, public IModule {
public:
    // Sets ready and starts answering QueryConfigReady.
    void Init() override;
    // Stops answering.
    void Release() override;

private:
    bool m_ready = false; // "ready"
};

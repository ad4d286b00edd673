#pragma once
// UserSdkMgr: makes the run's user services (UserSDK) at its Init and keeps
// them for the run; the rank module and the achievements reach them as
// UserSdkMgr::Instance()->SDK() or UserSDK::Current(). This build has no
// service of its own: its UserSDK is the base class, which does nothing.

#include "engine/core/ScopedCurrent.h"
#include "game/core/IModule.h"
#include "game/platform/UserSDK.h"

#include <memory>

class UserSdkMgr final : public IModule, public engine::ScopedCurrent<UserSdkMgr> {
public:
    void Init() override;
    // Giving the services up during a run is not supported: nothing happens.
    void Release() override {}

    static UserSdkMgr* Instance() { return Current(); }
    UserSDK* SDK() const { return m_sdk.get(); }

private:
    std::unique_ptr<UserSDK> m_sdk;
};

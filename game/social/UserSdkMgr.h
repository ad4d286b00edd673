#pragma once
// UserSdkMgr: makes the user services at its Init and holds them for the
// run; the rank module and the achievement tips reach them as
// UserSDK::Current() (or UserSdkMgr::Instance()->Sdk()). It is the run's one
// UserSdkMgr (ScopedCurrent).
//
// Where the services are, first that applies:
//   1. the run's ServicesEndpoint (the app's --services URL, or a test's
//      in-process services);
//   2. "/services/address" in settings.json;
//   3. the services in-process (EmbeddedServices) on services.db in the data
//      folder (in memory without one).
// An address that is not https, nor http to this machine, is refused with a
// log line, and the game runs on 3.
//
// The services' per-frame step (answers handed over, the silent sign-in,
// reports sent again) runs in this module's tick. Releasing it is not supported.

#include "engine/core/ScopedCurrent.h"
#include "game/core/IModule.h"
#include "game/core/ITickable.h"

#include <memory>

class EmbeddedServices;
class ServiceChannel;
class ServicesSDK;
class UserSDK;

class UserSdkMgr final : public IModule, public ITickable, public engine::ScopedCurrent<UserSdkMgr> {
public:
    UserSdkMgr();
    ~UserSdkMgr() override;

    static UserSdkMgr* Instance() { return Current(); }

    void Init() override;
    void Release() override;
    bool Tick(int ms) override;

    // Null before Init.
    UserSDK* Sdk() const;
    ServicesSDK* Services() const { return m_sdk.get(); }

private:
    std::unique_ptr<ServiceChannel> OpenChannel();

    // Declared before the services that call it from their worker.
    std::unique_ptr<EmbeddedServices> m_embedded;
    std::unique_ptr<ServicesSDK> m_sdk;
};

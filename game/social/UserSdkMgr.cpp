/*
 * Chooses where the game services are, builds the one ServicesSDK on that channel at Init and
 * drives it from Tick. OpenChannel tries the run's endpoint, then the settings, and falls back to
 * services it owns itself, so Init ends up with a channel on each path.
 */
#include "game/social/UserSdkMgr.h"

#include "engine/core/Log.h"
#include "game/config/GameSettings.h"
#include "game/platform/AppFolders.h"
#include "game/social/EmbeddedServices.h"
#include "game/social/ServiceChannel.h"
#include "game/social/ServicesEndpoint.h"
#include "game/social/ServicesSDK.h"

UserSdkMgr::UserSdkMgr() = default;

UserSdkMgr::~UserSdkMgr()
{
    // The services' worker stops before the in-process services it calls go.
    m_sdk.reset();
    m_embedded.reset();
}

void UserSdkMgr::Init()
{
    // A second Init keeps the running services, with their sign-in and any request in flight.
    if (!m_sdk)
        m_sdk = std::make_unique<ServicesSDK>(OpenChannel());
}

void UserSdkMgr::Release() { engine::Log::Error("UserSdkMgr cannot be released"); }

bool UserSdkMgr::Tick(int ms)
{
    // Ticks count in milliseconds, Update in seconds: 16 ms becomes 0.016.
    if (m_sdk)
        m_sdk->Update(static_cast<float>(ms) / 1000.0f);
    return true;
}

UserSDK* UserSdkMgr::Sdk() const { return m_sdk.get(); }

std::unique_ptr<ServiceChannel> UserSdkMgr::OpenChannel()
{
    const ServicesEndpoint* endpoint = ServicesEndpoint::Current();
    // A handler wins over an address; an endpoint with neither falls through to the settings.
    if (endpoint && endpoint->Handler())
        return ServiceChannel::InProcess(endpoint->Handler(), endpoint->Name());
    const std::string address = endpoint && !endpoint->Address().empty() ? endpoint->Address() : GameSettings::Text("/services/address");
    if (!address.empty()) {
        if (ServicesEndpoint::IsAllowedAddress(address))
            return ServiceChannel::OverHttp(address);
        // Not the address itself: it may hold a password.
        engine::Log::Error("game services address refused (https, or http to this machine only, without a user name); "
                           "the game runs its own services");
    }
    // Stored in the member before the channel is made, because the lambda below holds only a raw
    // pointer that the worker uses until the channel is gone.
    m_embedded = std::make_unique<EmbeddedServices>(AppFolders::PersistentDataPath());
    EmbeddedServices* embedded = m_embedded.get();
    return ServiceChannel::InProcess([embedded](const services::ServiceRequest& request) { return embedded->Handle(request); },
                                     "embedded");
}

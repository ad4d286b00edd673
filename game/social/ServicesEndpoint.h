#pragma once
// ServicesEndpoint: where this run's game services are, when the app's
// command line (--services URL) or a test says so; the run's current one while
// it lives (ScopedCurrent). Without one, the address in settings.json
// ("/services/address") counts, and without that the game runs the services
// in-process on a file in its data folder (UserSdkMgr).
//
// The player's token travels with every request, so an address must be
// https, or plain http to this machine only (127.0.0.1, ::1, localhost): a
// token must not cross a network in the clear. TLS in front of a server is
// a reverse proxy's job (the server's README).

#include "engine/core/ScopedCurrent.h"
#include "game/social/ServiceChannel.h"

#include <string>

class ServicesEndpoint : public engine::ScopedCurrent<ServicesEndpoint> {
public:
    // A services address; an empty one leaves the choice to the settings.
    explicit ServicesEndpoint(std::string address) : m_address(std::move(address)) {}
    // Services the caller runs in-process (tests), named `name` in identities.
    ServicesEndpoint(ServiceChannel::Handler handler, std::string name)
        : m_handler(std::move(handler)), m_name(std::move(name)) {}

    const std::string& Address() const { return m_address; }
    const ServiceChannel::Handler& Handler() const { return m_handler; }
    const std::string& Name() const { return m_name; }

    // https to anywhere, or http to this machine; no user name or password in it.
    static bool IsAllowedAddress(const std::string& address);

private:
    std::string m_address;
    ServiceChannel::Handler m_handler;
    std::string m_name;
};

#pragma once
// ServiceChannel: the game's one line to the game services. Requests go, in
// the order sent, to the download worker: over HTTP to the services address,
// or to service code the game runs in-process (which then answers on the
// worker, as a server would over the network). Each answer comes back once,
// on the main thread, from Poll(); nothing waits for one on the main thread,
// so a server that is down or slow never holds a frame up.
//
// An answer that never came (no connection, a timeout, a redirect, which the
// channel never follows, or an answer too large) has status 0 and no body.
// The player's token travels in the Authorization header only.
//
// When time moves frame by frame (headless runs, tests), Poll first waits,
// for a bounded time, for the requests in flight, so a run shows the same
// thing on the same frame every time.

#include "engine/net/Downloader.h"
#include "services/core/ServiceRequest.h"
#include "services/core/ServiceResponse.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class ServiceChannel {
public:
    using Handler = std::function<services::ServiceResponse(const services::ServiceRequest&)>;
    using AnswerCallback = std::function<void(const services::ServiceResponse&)>;

    static constexpr std::size_t MaxAnswerBytes = 256 * 1024;
    static constexpr std::chrono::milliseconds SteppedWaitCap{2000};

    // Requests to `baseUrl` ("https://host:port", no trailing slash needed).
    static std::unique_ptr<ServiceChannel> OverHttp(const std::string& baseUrl);
    // Requests to `handler`, run on the worker; what it uses must outlive the channel.
    // `name` stands for the address in identities ("embedded").
    static std::unique_ptr<ServiceChannel> InProcess(Handler handler, std::string name);

    ~ServiceChannel();
    ServiceChannel(const ServiceChannel&) = delete;
    ServiceChannel& operator=(const ServiceChannel&) = delete;

    // `callback` runs once, from a later Poll().
    void Send(const services::ServiceRequest& request, AnswerCallback callback);
    // Runs the callbacks of the answers that arrived; how many ran.
    std::size_t Poll();
    // Requests whose answers have not been handed over yet.
    std::size_t Pending() const { return m_downloader.Pending(); }

    // Where the requests go: the address, or the name of the in-process services.
    const std::string& Address() const { return m_address; }

private:
    ServiceChannel(std::string address, Handler handler);

    std::string m_address;
    Handler m_handler; // empty over HTTP
    engine::Downloader m_downloader;
};

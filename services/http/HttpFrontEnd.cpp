#include "services/http/HttpFrontEnd.h"

#include "services/core/GameService.h"

#include "engine/core/Log.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace services {

namespace {

std::string BearerToken(const httplib::Request& request)
{
    const std::string header = request.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    return header.compare(0, prefix.size(), prefix) == 0 ? header.substr(prefix.size()) : std::string();
}

} // namespace

HttpFrontEnd::HttpFrontEnd(GameService& service, int threads) : m_server(std::make_unique<httplib::Server>())
{
    const auto serve = [&service](const httplib::Request& request, httplib::Response& response) {
        const ServiceResponse answer =
            service.Handle(ServiceRequest{request.method, request.target, BearerToken(request), request.body, request.remote_addr});
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    };
    // Every path and method goes to the service, which answers 404 and 405 itself.
    m_server->Get(".*", serve);
    m_server->Post(".*", serve);
    m_server->Put(".*", serve);
    m_server->Delete(".*", serve);
    m_server->Patch(".*", serve);
    // Answers the library gives itself (an oversize or unreadable request) get a JSON body too.
    m_server->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) {
            const char* reason = response.status == 413 ? "body over 64 KB" : "request refused";
            response.set_content(nlohmann::json{{"error", reason}}.dump(), "application/json");
        }
    });
    m_server->set_payload_max_length(MaxBodyBytes);
    // Each open connection holds a thread while it lives, so clients that keep
    // theirs open need a thread each.
    m_server->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    // Small answers go out at once: Nagle's wait against the peer's delayed ACK costs 40 ms a request.
    m_server->set_tcp_nodelay(true);
    m_server->set_keep_alive_max_count(10000);
    m_server->set_keep_alive_timeout(10);
    m_server->set_read_timeout(10);
    m_server->set_write_timeout(10);
}

HttpFrontEnd::~HttpFrontEnd() { Stop(); }

int HttpFrontEnd::Bind(const std::string& address, int port)
{
    const int bound = port == 0 ? m_server->bind_to_any_port(address.c_str())
                                : (m_server->bind_to_port(address.c_str(), port) ? port : -1);
    if (bound <= 0) {
        engine::Log::Error("puzzle-services: cannot listen on " + address + ":" + std::to_string(port));
        return -1;
    }
    return bound;
}

bool HttpFrontEnd::Serve() { return m_server->listen_after_bind(); }

void HttpFrontEnd::ServeInBackground()
{
    m_thread = std::thread([this] { Serve(); });
    // A Stop() before the loop runs would be lost: wait (bounded) until it runs.
    for (int i = 0; i < 5000 && !m_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HttpFrontEnd::Stop()
{
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace services

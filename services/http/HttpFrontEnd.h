#pragma once
// HttpFrontEnd: the game services over HTTP with JSON bodies (cpp-httplib).
// Every request goes to GameService::Handle as it is: the method, the target,
// the token of an "Authorization: Bearer" header, the body and the sender's
// address. Plain http on the address it is bound to; TLS is a reverse proxy's job.

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace services {

class GameService;

class HttpFrontEnd {
public:
    // Borrows the service; `threads` serve the open connections.
    HttpFrontEnd(GameService& service, int threads);
    ~HttpFrontEnd();
    HttpFrontEnd(const HttpFrontEnd&) = delete;
    HttpFrontEnd& operator=(const HttpFrontEnd&) = delete;

    // Binds the address; port 0 takes a free one. The port bound, or -1 (logged).
    int Bind(const std::string& address, int port);
    // Serves until Stop(); false when it could not.
    bool Serve();
    // Serves on a thread of its own (tests); returns once the server accepts.
    void ServeInBackground();
    // Safe from any thread; ends Serve() and joins the background thread.
    void Stop();

private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
};

} // namespace services

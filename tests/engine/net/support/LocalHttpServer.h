#pragma once
// LocalHttpServer: a plain-http server on 127.0.0.1 (a free port) for the
// download tests. Header-only so the engine and game test folders share it.
//
//   /text           "hello"
//   /missing        404 "no such page"
//   /slow?ms=N      answers "late" after N ms (cut short when the server stops)
//   /big?n=N        N bytes with a Content-Length
//   /stream?n=N     N bytes chunked, so the size is only known while reading
//   /redirect       302 to /text;  /loop  302 to itself
//   /picture.png    a 4 x 3 PNG;   /bad.png  bytes that are no picture
//   /path/...       answers with the path it received, as sent
//   /echo           any method: "METHOD|X-Test header|body"; /echo/moved 302 to /echo

#include <httplib.h>

#include <SDL.h>
#include <SDL_image.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

constexpr int PictureWidth = 4;
constexpr int PictureHeight = 3;

// A small PNG made with SDL_image: red on the left half, blue on the right.
inline std::string MakePng()
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, PictureWidth, PictureHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect left{0, 0, PictureWidth / 2, PictureHeight};
    SDL_Rect right{PictureWidth / 2, 0, PictureWidth / 2, PictureHeight};
    SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    SDL_FillRect(surface, &right, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    std::vector<char> buffer(64 * 1024);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SavePNG_RW(surface, out, 0);
    const auto size = static_cast<std::size_t>(SDL_RWtell(out));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return std::string(buffer.data(), size);
}

inline std::size_t SizeParam(const httplib::Request& request, const char* key)
{
    return request.has_param(key) ? std::stoul(request.get_param_value(key)) : 0;
}

class LocalHttpServer {
public:
    LocalHttpServer()
    {
        AddRoutes();
        m_port = m_server.bind_to_any_port("127.0.0.1");
        // The socket listens from here on, so requests queue until the loop runs.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // A stop() before the loop runs would be lost and the join below would
        // wait for ever: wait (bounded) until the server says it is running.
        for (int i = 0; i < 5000 && !m_server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LocalHttpServer()
    {
        m_stopping = true;
        m_server.stop();
        m_thread.join();
    }

    int Port() const { return m_port; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    int Hits() const { return m_hits; }
    const std::string& Png() const { return m_png; }

private:
    void AddRoutes()
    {
        m_server.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            ++m_hits;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        m_server.Get("/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        m_server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        m_server.Get("/slow", [this](const httplib::Request& req, httplib::Response& res) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(SizeParam(req, "ms"));
            while (!m_stopping && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            res.set_content("late", "text/plain");
        });
        m_server.Get("/big", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(SizeParam(req, "n"), 'x'), "application/octet-stream");
        });
        m_server.Get("/stream", [](const httplib::Request& req, httplib::Response& res) {
            const std::size_t total = SizeParam(req, "n");
            res.set_chunked_content_provider("application/octet-stream",
                [total, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
                    const std::string chunk(std::min<std::size_t>(1000, total - sent), 'y');
                    sent += chunk.size();
                    if (!chunk.empty() && !sink.write(chunk.data(), chunk.size()))
                        return false;
                    if (sent >= total)
                        sink.done();
                    return true;
                });
        });
        m_server.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
        m_server.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        m_server.Get("/picture.png", [this](const httplib::Request&, httplib::Response& res) { res.set_content(m_png, "image/png"); });
        m_server.Get("/bad.png", [](const httplib::Request&, httplib::Response& res) { res.set_content("not a picture", "image/png"); });
        m_server.Get(R"(/path/.*)", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.target, "text/plain");
        });
        const auto echo = [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + "|" + req.get_header_value("X-Test") + "|" + req.body, "text/plain");
        };
        m_server.Get("/echo", echo);
        m_server.Post("/echo", echo);
        m_server.Put("/echo", echo);
        m_server.Post("/echo/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/echo"); });
    }

    httplib::Server m_server;
    std::string m_png = MakePng();
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_hits{0};
    int m_port = 0;
    std::thread m_thread;
};

// A port on 127.0.0.1 that nothing listens on: bound once, then closed.
inline int ClosedPort()
{
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(sock);
    return ntohs(address.sin_port);
}

} // namespace nettest

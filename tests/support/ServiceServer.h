#pragma once
// ServiceServer: a plain-http server on 127.0.0.1 (a free port) that plays an
// outside service for the game's tests: the promotion server, the analytics
// and log endpoints. Each path answers with the handler given for it (GET and
// POST alike; other paths 404), and every request is written down. The
// handler Stall (an empty one) holds its request until Release() or the
// server stops: a server that accepted the connection and never answers.
//
//   ServiceServer server({ { "/count", ServiceServer::Text("3") } });
//   settings: "promotionServer": server.Url("")
//   EXPECT_TRUE(server.WaitFor("/count", 1));
//
// Beside it, what such tests need: a scratch folder per test, the shipped
// settings.json with the test's addresses, and pictures to serve.

#include <httplib.h>
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace servicetest {

// An empty folder under the test output, named after the running test.
inline std::string ScratchFolder()
{
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        c = c == '/' ? '_' : c;
    const std::filesystem::path folder = std::filesystem::path(PUZZLE_TEST_OUTPUT_DIR) / "services" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped settings with the top-level members `overrides` set.
inline std::string Settings(const std::map<std::string, std::string>& overrides)
{
    nlohmann::json settings = nlohmann::json::parse(ReadFile(std::string(PUZZLE_ASSETS_DIR) + "/settings.json"));
    for (const auto& [key, value] : overrides)
        settings[key] = value;
    return settings.dump();
}

// A PNG of `width` x `height` pixels in one colour with a white square in
// the middle, as a server would send a picture.
inline std::string Png(int width, int height, Uint8 r = 20, Uint8 g = 160, Uint8 b = 90)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    SDL_Rect middle { width / 4, height / 4, width / 2, height / 2 };
    SDL_FillRect(surface, &middle, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    std::string bytes(static_cast<std::size_t>(width) * height * 4 + 4096, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_SavePNG_RW(surface, out, 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

class ServiceServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    struct Seen {
        std::string method;
        std::string path;
        std::map<std::string, std::string> params; // the query, decoded
        std::string body;
    };

    explicit ServiceServer(std::map<std::string, Handler> routes) : m_routes(std::move(routes))
    {
        auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard lock(m_mutex);
                Seen seen { request.method, request.path, {}, request.body };
                for (const auto& [key, value] : request.params)
                    seen.params[key] = value;
                m_seen.push_back(std::move(seen));
            }
            m_arrived.notify_all();
            const auto route = m_routes.find(request.path);
            if (route == m_routes.end()) {
                response.status = 404;
                return;
            }
            if (!route->second) {
                std::unique_lock lock(m_mutex);
                m_release.wait(lock, [this] { return m_released; });
                response.set_content("late", "text/plain");
                return;
            }
            route->second(request, response);
        };
        m_server.Get(".*", serve);
        m_server.Post(".*", serve);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        for (int i = 0; i < 5000 && !m_server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~ServiceServer()
    {
        Release();
        m_server.stop();
        m_thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    std::vector<Seen> Requests(const std::string& path) const
    {
        std::lock_guard lock(m_mutex);
        std::vector<Seen> found;
        for (const Seen& seen : m_seen) {
            if (seen.path == path)
                found.push_back(seen);
        }
        return found;
    }
    int Count(const std::string& path) const { return static_cast<int>(Requests(path).size()); }
    int Total() const
    {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(m_seen.size());
    }

    // Waits, at most 10 s, until `count` requests to `path` arrived.
    bool WaitFor(const std::string& path, int count)
    {
        std::unique_lock lock(m_mutex);
        return m_arrived.wait_for(lock, std::chrono::seconds(10), [&] {
            int seen = 0;
            for (const Seen& request : m_seen)
                seen += request.path == path ? 1 : 0;
            return seen >= count;
        });
    }

    // Lets every stalled request go (they answer "late").
    void Release()
    {
        {
            std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_release.notify_all();
    }

    // A fixed answer. The default type is one the server does not compress:
    // it would take seconds to compress a long answer with brotli.
    static Handler Text(std::string body, int status = 200, std::string type = "application/octet-stream")
    {
        return [body = std::move(body), status, type = std::move(type)](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, type.c_str());
        };
    }

    // Holds the request until Release() or the server stops.
    static inline const Handler Stall {};

    // `bytes` bytes of "x", announced with their length and sent as they are
    // asked for (a gigabyte costs the server no memory).
    static Handler Huge(std::size_t bytes)
    {
        return [bytes](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(bytes, "application/octet-stream",
                [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    static const std::string chunk(64 * 1024, 'x');
                    return sink.write(chunk.data(), std::min(length, chunk.size()));
                });
        };
    }

private:
    std::map<std::string, Handler> m_routes;
    httplib::Server m_server;
    mutable std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::condition_variable m_release;
    bool m_released = false;
    std::vector<Seen> m_seen;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace servicetest

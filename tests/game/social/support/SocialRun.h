#pragma once
// SocialRun: the window framework with the rank module and the user
// services, which reach game services the test runs in-process
// (TestServices: SQLite in memory, a hand-moved clock) through a handler that
// writes down every request that reaches them and can play a server that
// does not answer. Frames of 16 ms tick the modules as the game does; the
// services' answers land in the frame after the request (the run's clock is
// stepped).

#include "game/core/MessageDispatcher.h"
#include "game/core/MessageSender.h"
#include "game/social/RankMgr.h"
#include "game/social/ServicesEndpoint.h"
#include "game/social/ServicesSDK.h"
#include "game/social/UserSdkMgr.h"
#include "services/core/GameService.h"
#include "services/core/SqliteStorage.h"
#include "services/core/support/ManualClock.h"

#include "game/ui/support/GameUiRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace socialrun {

// The leaderboard of furthest levels, which the tests report to.
inline const std::string kLevelsBoard = "lb_levels_0001";

// A player made straight on the services.
struct Player {
    std::string userId;
    std::string token;
};

class TestServices {
public:
    explicit TestServices(services::ServiceConfig config = LooseConfig())
        : service(services::SqliteStorage::Open(":memory:"), clock, std::move(config))
    {
    }

    // Limits that tests not about them never meet.
    static services::ServiceConfig LooseConfig()
    {
        services::ServiceConfig config;
        config.requestsPerSecond = 0.0;
        config.signUpsPerSecond = 0.0;
        config.scoreRule.burstLevels = services::ScoreRule::HighestScore;
        return config;
    }

    // What the game's channel calls, on its worker.
    ServiceChannel::Handler Handler()
    {
        return [this](const services::ServiceRequest& request) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_down)
                return services::ServiceResponse{0, ""};
            m_seen.push_back(request.method + " " + request.target);
            m_tokens.push_back(request.token);
            services::ServiceResponse response = service.Handle(request);
            if (m_answersToLose > 0) {
                --m_answersToLose;
                return services::ServiceResponse{0, ""};
            }
            return response;
        };
    }

    // While down, nothing reaches the services and nothing answers.
    void SetDown(bool down)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_down = down;
    }
    // The next `count` requests reach the services, which act on them, but
    // their answers are lost on the way back.
    void LoseAnswers(int count)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answersToLose = count;
    }
    // The requests that reached the services, "METHOD target", in order.
    std::vector<std::string> Seen() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }
    // How many of them hold `part`.
    int Count(const std::string& part) const
    {
        int count = 0;
        for (const std::string& seen : Seen())
            count += seen.find(part) != std::string::npos;
        return count;
    }
    std::vector<std::string> Tokens() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_tokens;
    }

    // Straight to the services, not through the game.
    nlohmann::json Call(const std::string& method, const std::string& target, const std::string& token = "",
                        const std::string& body = "")
    {
        const services::ServiceResponse response = service.Handle({method, target, token, body, "test"});
        return nlohmann::json::parse(response.body, nullptr, false);
    }
    Player AddPlayer(const std::string& name, std::int64_t score, const std::string& board = "lb_levels_0001")
    {
        const nlohmann::json created = Call("POST", "/v1/players", "", nlohmann::json{{"name", name}}.dump());
        Player player{created.value("userId", ""), created.value("token", "")};
        if (score > 0)
            Call("POST", "/v1/leaderboards/" + board + "/scores", player.token, nlohmann::json{{"score", score}}.dump());
        return player;
    }

    servicetest::ManualClock clock;
    services::GameService service;

private:
    mutable std::mutex m_mutex;
    bool m_down = false;
    int m_answersToLose = 0;
    std::vector<std::string> m_seen;
    std::vector<std::string> m_tokens;
};

class SocialRun : public uirun::UiRun {
public:
    // The game's services are `services`, known to identities as `name`. A
    // later launch on the same save: copy the earlier run's `Save()` into
    // `store` before Start().
    explicit SocialRun(TestServices& services, engine::TextRasterizer* text = nullptr, const std::string& name = "test services")
        : UiRun(text), endpoint(services.Handler(), name)
    {
        host->AddComponent(std::make_unique<TimeMgr>());
        prefs = host->AddComponent(std::make_unique<PlayerPrefsMgr>());
        modules = std::make_unique<ModuleHost>(
            ModuleHost::StageTable{
                {"MessageDispatcher", [] { return std::unique_ptr<IModule>(std::make_unique<MessageDispatcher>()); }},
                {"WindowMgr", [] { return std::unique_ptr<IModule>(std::make_unique<WindowMgr>()); }},
                {"UtilsPkgLoader", [] { return std::unique_ptr<IModule>(std::make_unique<UtilsPkgLoader>()); }},
            },
            ModuleHost::StageTable{
                {"RankMgr", [this] { return Keep(rank); }},
                {"UserSdkMgr", [this] { return Keep(users); }},
            });
        StartLog();
        log->WatchAll<MessageId::ShowRankUpTip, MessageId::ReportScore, MessageId::UpdateRealTimeScore>();
    }
    ~SocialRun() override
    {
        log.reset();
        modules.reset();
    }

    // The second stage: what the splash starts.
    void Start() { MessageSender::Send<MessageId::InitModules>(); }
    // The save as the run leaves it.
    engine::MemoryStore Save()
    {
        prefs->FlushNow();
        return store;
    }
    ServicesSDK& Sdk() { return *users->Services(); }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            Frame(16);
    }
    // Frames until `done` holds, for at most `ms` of game time; whether it held.
    bool RunUntil(const std::function<bool()>& done, double ms = 5000)
    {
        for (double passed = 0; passed < ms; passed += 16) {
            if (done())
                return true;
            Frame(16);
        }
        return done();
    }
    // Signs the player in (the silent way) and waits for the answer.
    bool SignIn()
    {
        bool answered = false, signedIn = false;
        Sdk().Login_JinMo([&](bool ok) {
            answered = true;
            signedIn = ok;
        });
        RunUntil([&] { return answered; });
        return signedIn;
    }
    std::int64_t Query(MessageId id)
    {
        IMessageResult* answer = id == MessageId::QueryRank1 ? MessageSender::Send<MessageId::QueryRank1>()
                                 : id == MessageId::QueryRank2 ? MessageSender::Send<MessageId::QueryRank2>()
                                                               : MessageSender::Send<MessageId::QueryRank3>();
        return answer ? answer->AsLong() : -1;
    }

    PoolManager pools;
    ServicesEndpoint endpoint;
    PlayerPrefsMgr* prefs = nullptr;
    std::unique_ptr<ModuleHost> modules;
    RankMgr* rank = nullptr;
    UserSdkMgr* users = nullptr;

private:
    template <class T>
    std::unique_ptr<IModule> Keep(T*& slot)
    {
        auto module = std::make_unique<T>();
        slot = module.get();
        return module;
    }
};

} // namespace socialrun

/*
 * Gives each test a fresh GameService on the backend named by the test parameter. SetUp makes a
 * folder, starts the Redis server or cluster if none is running yet, empties it, and calls
 * Start(), which opens the storage and hands it to the service. Tests then go through Call(),
 * which passes requests straight to the service without HTTP; SignUp() and Report() build on it.
 */
#include "services/core/support/ServiceFixture.h"

#include "services/core/SqliteStorage.h"
#include "services/redis/RedisStorage.h"

#include "engine/core/Log.h"

#include <filesystem>

namespace servicetest {

std::string BackendName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

std::unique_ptr<RedisServer>& ServiceFixture::SharedRedis()
{
    // One server for the whole program: starting one costs more than a test.
    static std::unique_ptr<RedisServer> server;
    return server;
}

// Returned by reference, like SharedRedis(), so that SetUp can fill the pointer and
// TearDownTestSuite can clear it.
std::unique_ptr<RedisCluster>& ServiceFixture::SharedCluster()
{
    static std::unique_ptr<RedisCluster> cluster;
    return cluster;
}

// Stops the shared servers when a suite ends; the next suite that needs one starts its own in
// SetUp.
void ServiceFixture::TearDownTestSuite()
{
    SharedRedis().reset();
    SharedCluster().reset();
}

void ServiceFixture::SetUp()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "puzzle-services-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
    if (GetParam() == "redis") {
        if (!SharedRedis())
            SharedRedis() = std::make_unique<RedisServer>();
        ASSERT_TRUE(SharedRedis()->Running()) << SharedRedis()->Failure();
        // The server outlives the test, so keys left by the previous one must go before the
        // service starts.
        ASSERT_TRUE(SharedRedis()->FlushAll());
    }
    if (GetParam() == "cluster") {
        if (!SharedCluster())
            SharedCluster() = std::make_unique<RedisCluster>();
        ASSERT_TRUE(SharedCluster()->Running()) << SharedCluster()->Failure();
        ASSERT_TRUE(SharedCluster()->FlushAll());
    }
    Start(LooseConfig());
}

void ServiceFixture::TearDown()
{
    // The service owns the storage, whose database file may lie in m_folder, so it goes before the
    // folder does.
    m_service.reset();
    std::error_code error;
    std::filesystem::remove_all(m_folder, error);
}

services::ServiceConfig ServiceFixture::LooseConfig()
{
    services::ServiceConfig config;
    config.requestsPerSecond = 0.0;
    config.signUpsPerSecond = 0.0;
    config.scoreRule.burstLevels = services::ScoreRule::HighestScore;
    return config;
}

void ServiceFixture::Start(services::ServiceConfig config)
{
    // The old service and its storage are closed before the same backend is opened again. Nothing
    // is emptied here, so a test may call Start() a second time with another config and find its
    // earlier data and clock unchanged.
    m_service.reset();
    std::unique_ptr<services::Storage> storage;
    if (GetParam() == "redis")
        storage = services::RedisStorage::Connect("127.0.0.1", SharedRedis()->Port());
    else if (GetParam() == "cluster")
        storage = services::RedisStorage::Connect("127.0.0.1", SharedCluster()->SeedPort());
    else
        storage = services::SqliteStorage::Open(m_folder + "/services.db");
    ASSERT_NE(storage, nullptr);
    m_service = std::make_unique<services::GameService>(std::move(storage), m_clock, std::move(config));
}

Reply ServiceFixture::Call(const std::string& method, const std::string& target, const std::string& token,
                           const std::string& body, const std::string& peer)
{
    const services::ServiceResponse response = m_service->Handle(services::ServiceRequest{method, target, token, body, peer});
    // With exceptions off, text that isn't JSON parses to a discarded value, which then fails the
    // is_object() check with the body shown.
    Reply reply{response.status, nlohmann::json::parse(response.body, nullptr, false)};
    EXPECT_TRUE(reply.body.is_object()) << "every answer is a JSON object: " << response.body;
    return reply;
}

Player ServiceFixture::SignUp(const std::string& name)
{
    const Reply reply = Call("POST", "/v1/players", "", nlohmann::json{{"name", name}}.dump());
    // EXPECT rather than ASSERT, since ASSERT can't be used in a function that returns a value.
    // After a failure the missing fields come back empty.
    EXPECT_EQ(reply.status, 201) << reply.body.dump();
    return Player{reply.body.value("userId", ""), reply.body.value("token", "")};
}

int ServiceFixture::Report(const Player& player, std::int64_t score, const std::string& board)
{
    return Call("POST", "/v1/leaderboards/" + board + "/scores", player.token, nlohmann::json{{"score", score}}.dump()).status;
}

std::vector<std::string> ServiceFixture::RowNames(const nlohmann::json& page)
{
    std::vector<std::string> names;
    if (!page.contains("rows"))
        return names;
    // Counting starts at the page's own first rank, so later pages pass too: 31, 32, 33 is fine,
    // while 31, 33 fails at the second row.
    std::int64_t expectedRank = page["rows"].empty() ? 0 : page["rows"][0]["rank"].get<std::int64_t>();
    for (const nlohmann::json& row : page["rows"]) {
        EXPECT_EQ(row["rank"].get<std::int64_t>(), expectedRank++) << "ranks run one by one";
        names.push_back(row["name"].get<std::string>() + ":" + std::to_string(row["score"].get<std::int64_t>()));
    }
    return names;
}

} // namespace servicetest

// The server as the game reaches it: real HTTP on a free loopback port.

#include "services/client/AnswerParser.h"
#include "services/client/RequestBuilder.h"
#include "services/core/GameService.h"
#include "services/core/SqliteStorage.h"
#include "services/core/SystemClock.h"
#include "services/http/HttpFrontEnd.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>

namespace {

using services::AnswerParser;
using services::RequestBuilder;
using services::ServiceRequest;
using services::ServiceResponse;

// Puts a GameService on SQLite behind a real HttpFrontEnd and talks to it with an httplib client.
// Each test gets its own folder, database and port, so no state passes between tests.
class HttpFrontEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "puzzle-http-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        m_service = std::make_unique<services::GameService>(services::SqliteStorage::Open(m_folder + "/s.db"), m_clock);
        m_frontEnd = std::make_unique<services::HttpFrontEnd>(*m_service, 4);
        // Port 0 lets the kernel pick a free port, and Bind returns the one it got. Binding comes
        // before serving because the client needs that number.
        m_port = m_frontEnd->Bind("127.0.0.1", 0);
        ASSERT_GT(m_port, 0);
        m_frontEnd->ServeInBackground();
        m_client = std::make_unique<httplib::Client>("127.0.0.1", m_port);
    }
    void TearDown() override
    {
        // Taken down in reverse order of SetUp: the front end was built on a reference to the
        // service, so it must go first, and the service's database lies in the folder removed
        // last.
        m_client.reset();
        m_frontEnd.reset();
        m_service.reset();
        std::filesystem::remove_all(m_folder);
    }

    // Sends what the builder made, as the game's HTTP layer will.
    ServiceResponse Send(const ServiceRequest& request)
    {
        // Without a token no Authorization header is sent at all, which is how the tests make an
        // anonymous request.
        httplib::Headers headers;
        if (!request.token.empty())
            headers.emplace("Authorization", "Bearer " + request.token);
        // Any method other than GET and PUT is sent as POST, so a test of another method has to
        // use m_client directly.
        httplib::Result result = request.method == "GET"
                                     ? m_client->Get(request.target.c_str(), headers)
                                     : request.method == "PUT"
                                           ? m_client->Put(request.target.c_str(), headers, request.body, "application/json")
                                           : m_client->Post(request.target.c_str(), headers, request.body, "application/json");
        // No HTTP answer came back, for instance on a refused connection. Status 0 can't be
        // mistaken for a real one.
        if (!result)
            return ServiceResponse{0, ""};
        // Checked for every answer that passes through here, errors included.
        EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
        return ServiceResponse{result->status, result->body};
    }

    std::string m_folder;
    services::SystemClock m_clock;
    std::unique_ptr<services::GameService> m_service;
    std::unique_ptr<services::HttpFrontEnd> m_frontEnd;
    std::unique_ptr<httplib::Client> m_client;
    int m_port = 0;
};

// Follows a new player through the whole chain: RequestBuilder makes the request, Send() carries
// it, AnswerParser reads the answer. The token from the sign-up has to be set on the builder
// before the score is reported, as the report is made in that player's name.
TEST_F(HttpFrontEndTest, SignsInAndReportsOverHttpWithTheBearerToken)
{
    RequestBuilder builder;
    const std::optional<services::SignInAnswer> signIn = AnswerParser::SignIn(Send(builder.SignUp("Ann")));
    ASSERT_TRUE(signIn);
    builder.SetToken(signIn->token);
    ASSERT_TRUE(AnswerParser::Report(Send(builder.ReportScore("main", 2)))->accepted);
    const std::optional<services::ScorePage> page =
        AnswerParser::Page(Send(builder.LoadScores("main", services::LeaderboardStart::Top, services::TimeSpan::Weekly)));
    ASSERT_TRUE(page && page->rows.size() == 1);
    EXPECT_EQ(page->rows[0].name, "Ann");
    EXPECT_EQ(page->rows[0].userId, signIn->userId);

    // A token that no sign-up in this test returned and a missing token both end in 401.
    RequestBuilder stranger("0000000000000000000000000000000000000000000000000000000000000000");
    EXPECT_EQ(Send(stranger.ReportScore("main", 1)).status, 401);
    EXPECT_EQ(Send(RequestBuilder().Me()).status, 401);
}

TEST_F(HttpFrontEndTest, OversizeAndMalformedRequestsAreRefusedWithAJsonError)
{
    // 64 * 1024 + 1 is 65537 bytes, one more than the limit. These requests use the client
    // directly, as they are ones the builder isn't meant to produce.
    const httplib::Result oversize = m_client->Post("/v1/players", std::string(64 * 1024 + 1, 'x'), "application/json");
    ASSERT_TRUE(oversize);
    EXPECT_EQ(oversize->status, 413);
    // ErrorText() finds the message, so the refusal has the same JSON form as the service's other
    // errors.
    EXPECT_EQ(AnswerParser::ErrorText(ServiceResponse{oversize->status, oversize->body}), "body over 64 KB");

    // The JSON breaks off after the colon, so the body is small enough but can't be parsed.
    const httplib::Result malformed = m_client->Post("/v1/players", "{\"name\":", "application/json");
    ASSERT_TRUE(malformed);
    EXPECT_EQ(malformed->status, 400);
    // The path exists, as the GET below shows, so the wrong method gives 405 and not 404.
    const httplib::Result method = m_client->Delete("/v1/health");
    ASSERT_TRUE(method);
    EXPECT_EQ(method->status, 405);
    const httplib::Result health = m_client->Get("/v1/health");
    ASSERT_TRUE(health);
    // Compared as raw text, so the order of the keys and the lack of spaces matter as well.
    EXPECT_EQ(health->body, R"({"status":"ok","storage":"sqlite"})");
}

} // namespace

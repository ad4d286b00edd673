/*
 * Builds requests as values and sends nothing. The public methods choose the verb, the target and
 * a JSON body, and Make adds the stored token, so SetToken affects only requests built after it.
 * Text from the caller passes through Escape before it enters a target and through Body before it
 * enters JSON.
 */
#include "services/client/RequestBuilder.h"

#include <nlohmann/json.hpp>

namespace services {

namespace {

// %XX for everything but unreserved characters, so an id can never add a path segment or a query.
std::string Escape(const std::string& text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: as a negative char, a byte above 0x7F would index outside
    // `digits`. The two bytes of é, C3 A9, become %C3%A9.
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 0x0f];
        }
    }
    return out;
}

// With `replace`, invalid UTF-8 goes out as U+FFFD instead of making dump throw.
std::string Body(const nlohmann::json& body) { return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

} // namespace

ServiceRequest RequestBuilder::Make(const char* method, std::string target, std::string body) const
{
    return ServiceRequest{method, std::move(target), m_token, std::move(body), ""};
}

ServiceRequest RequestBuilder::SignUp(const std::string& name) const
{
    // An empty name is left out altogether, because GameService refuses a name field that is
    // present but empty.
    ServiceRequest request = Make("POST", "/v1/players", name.empty() ? "{}" : Body({{"name", name}}));
    // Make has copied in the stored token, which a sign-up does not carry.
    request.token.clear();
    return request;
}

ServiceRequest RequestBuilder::Me() const { return Make("GET", "/v1/me"); }

ServiceRequest RequestBuilder::Rename(const std::string& name) const { return Make("PUT", "/v1/me", Body({{"name", name}})); }

ServiceRequest RequestBuilder::Profiles(const std::vector<std::string>& userIds) const
{
    std::string list;
    for (const std::string& userId : userIds) {
        if (!list.empty())
            list += ',';
        // Each id is escaped before joining, so the separating commas stay literal while one
        // inside an id becomes %2C.
        list += Escape(userId);
    }
    return Make("GET", "/v1/profiles?ids=" + list);
}

ServiceRequest RequestBuilder::Achievements() const { return Make("GET", "/v1/achievements"); }

ServiceRequest RequestBuilder::SetAchievementPercent(const std::string& id, double percent) const
{
    return Make("POST", "/v1/achievements/" + Escape(id) + "/progress", Body({{"percent", percent}}));
}

ServiceRequest RequestBuilder::IncrementAchievement(const std::string& id, std::int64_t steps, std::int64_t report) const
{
    nlohmann::json body = {{"steps", steps}};
    // GameService takes report numbers from 1, so 0 means unnumbered and the field is left out.
    if (report > 0)
        body["report"] = report;
    return Make("POST", "/v1/achievements/" + Escape(id) + "/steps", Body(body));
}

ServiceRequest RequestBuilder::ReportScore(const std::string& leaderboard, std::int64_t score) const
{
    return Make("POST", "/v1/leaderboards/" + Escape(leaderboard) + "/scores", Body({{"score", score}}));
}

ServiceRequest RequestBuilder::LoadScores(const std::string& leaderboard, LeaderboardStart start, TimeSpan span, int rows) const
{
    const char* startName = start == LeaderboardStart::PlayerCentred ? "player" : "top";
    return Make("GET", "/v1/leaderboards/" + Escape(leaderboard) + "/scores?start=" + startName +
                           "&span=" + std::string(TimeSpanName(span)) + "&rows=" + std::to_string(rows));
}

ServiceRequest RequestBuilder::LoadMoreScores(const std::string& leaderboard, const std::string& pageToken, int rows) const
{
    // No start or span is sent, since GameService ignores both once `page` is given.
    return Make("GET", "/v1/leaderboards/" + Escape(leaderboard) + "/scores?page=" + Escape(pageToken) +
                           "&rows=" + std::to_string(rows));
}

ServiceRequest RequestBuilder::OwnEntry(const std::string& leaderboard, TimeSpan span) const
{
    return Make("GET", "/v1/leaderboards/" + Escape(leaderboard) + "/me?span=" + std::string(TimeSpanName(span)));
}

} // namespace services

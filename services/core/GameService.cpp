/*
 * Answers a request in three stages. Handle checks the size, parses the target and finds the
 * route; Dispatch applies the rate limit, identifies the player and parses the body; the handler
 * then reads its input from Call, talks to storage and builds a JSON answer. Handlers rely on
 * Dispatch: call.player is filled only for routes that need a player, and call.body is an object
 * by then. Requests share the storage, the remembered identities, the two rate limiters and the
 * configuration. An empty optional from storage means failure and becomes 503.
 */
#include "services/core/GameService.h"

#include "services/core/FieldChecks.h"
#include "services/core/PageLoader.h"
#include "services/core/RequestTarget.h"
#include "services/core/Secrets.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace services {

using nlohmann::json;

// Holds a reference to the RequestTarget that lives in Handle, so a Call must not outlive that
// function. The body starts as an empty object so that lookups work when none was sent.
struct GameService::Call {
    explicit Call(const RequestTarget& requestTarget) : target(requestTarget) {}

    const RequestTarget& target;
    std::vector<std::string> params; // the segments a route's "*" matched
    json body = json::object();
    PlayerIdentity player;
    std::int64_t now = 0;
    std::string peer;
};

// A false needsPlayer lifts only the sign-in check; the request limit still applies to SignUp.
struct GameService::Route {
    const char* method;
    std::vector<std::string> pattern; // segments after "v1"; "*" matches any one
    bool needsPlayer;
    Handler handler;
};

namespace {

std::string Text(const json& value)
{
    // Every text we put in has been checked, but never let a dump throw.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

ServiceResponse Answer(int status, const json& body) { return ServiceResponse{status, Text(body)}; }

ServiceResponse Error(int status, const std::string& message) { return Answer(status, json{{"error", message}}); }

ServiceResponse StorageFailed() { return Error(503, "storage unavailable"); }

// An integer field in [min, max]; nullopt when absent, not an integer or out of range.
std::optional<std::int64_t> IntegerField(const json& body, const char* key, std::int64_t min, std::int64_t max)
{
    const auto found = body.find(key);
    if (found == body.end())
        return std::nullopt;
    // The parser stores non-negative integers as unsigned. They are compared with max before the
    // cast, so a value above INT64_MAX cannot wrap into range; max itself must not be negative.
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(max) || static_cast<std::int64_t>(value) < min)
            return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    if (!found->is_number_integer())
        return std::nullopt;
    const auto value = found->get<std::int64_t>();
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<std::string> NameField(const json& body)
{
    const auto found = body.find("name");
    if (found == body.end() || !found->is_string() || !IsValidName(found->get_ref<const std::string&>()))
        return std::nullopt;
    return found->get<std::string>();
}

std::optional<int> RowsParam(const RequestTarget& target)
{
    const std::string text = target.Query("rows", std::to_string(MaxPageRows));
    // At most two digits reach stoi, so it cannot throw. "05" reads as 5, while "030" and "-1" are
    // refused.
    if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int rows = std::stoi(text);
    if (rows < 1 || rows > MaxPageRows)
        return std::nullopt;
    return rows;
}

json AchievementJson(const AchievementState& state)
{
    return {{"id", state.id}, {"percent", state.percent}, {"steps", state.steps}};
}

bool Matches(const std::vector<std::string>& pattern, const std::vector<std::string>& segments, std::vector<std::string>& params)
{
    // The extra segment is "v1", which patterns leave out: /v1/leaderboards/x/scores has four
    // segments against a pattern of three, and params becomes {x}.
    if (segments.size() != pattern.size() + 1)
        return false;
    // A route that failed halfway may have left its matches here.
    params.clear();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == "*")
            params.push_back(segments[i + 1]);
        else if (pattern[i] != segments[i + 1])
            return false;
    }
    return true;
}

} // namespace

// The limiters read m_config because `config` has been moved from by then. Members are initialised
// in declaration order, so m_config must stay declared before them.
GameService::GameService(std::unique_ptr<Storage> storage, const ServiceClock& clock, ServiceConfig config)
    : m_storage(std::move(storage)), m_clock(clock), m_config(std::move(config)),
      m_requestLimit(m_config.requestsPerSecond, m_config.requestBurst),
      m_signUpLimit(m_config.signUpsPerSecond, m_config.signUpBurst)
{
}

ServiceResponse GameService::Handle(const ServiceRequest& request)
{
    static const std::vector<Route> routes = {
        {"GET", {"health"}, false, &GameService::Health},
        {"POST", {"players"}, false, &GameService::SignUp},
        {"GET", {"me"}, true, &GameService::Me},
        {"PUT", {"me"}, true, &GameService::Rename},
        {"GET", {"profiles"}, true, &GameService::Profiles},
        {"GET", {"achievements"}, true, &GameService::Achievements},
        {"POST", {"achievements", "*", "progress"}, true, &GameService::AchievementProgress},
        {"POST", {"achievements", "*", "steps"}, true, &GameService::AchievementSteps},
        {"POST", {"leaderboards", "*", "scores"}, true, &GameService::ReportScore},
        {"GET", {"leaderboards", "*", "scores"}, true, &GameService::LoadScores},
        {"GET", {"leaderboards", "*", "me"}, true, &GameService::LoadOwnEntry},
    };
    if (request.body.size() > MaxBodyBytes)
        return Error(413, "body over 64 KB");
    const std::optional<RequestTarget> target = RequestTarget::Parse(request.target);
    if (!target)
        return Error(400, "malformed target");
    const std::vector<std::string>& segments = target->Segments();
    if (segments.empty() || segments[0] != "v1")
        return Error(404, "no such route");
    Call call{*target};
    // Whole seconds, taken once, so the period, the score check and the stored time of a request
    // agree.
    call.now = static_cast<std::int64_t>(std::floor(m_clock.UnixSeconds()));
    call.peer = request.peer;
    bool pathKnown = false;
    for (const Route& route : routes) {
        if (!Matches(route.pattern, segments, call.params))
            continue;
        // Remembered so that a known path with a wrong method gets 405 and not 404: DELETE /v1/me
        // matches two routes but neither method.
        pathKnown = true;
        if (request.method == route.method)
            return Dispatch(request, route, call);
    }
    return pathKnown ? Error(405, "method not allowed") : Error(404, "no such route");
}

ServiceResponse GameService::Dispatch(const ServiceRequest& request, const Route& route, Call& call)
{
    // Health leaves before the limiter, so it answers even when its sender has used up its
    // allowance.
    if (route.handler == &GameService::Health)
        return Health(call);
    const double now = m_clock.UnixSeconds();
    // Keyed by the token's hash, so the limiter never holds a token in the clear;
    // requests without a well-formed token share their sender's bucket.
    const bool wellFormed = IsValidToken(request.token);
    const std::string tokenHash = wellFormed ? Secrets::Sha256Hex(request.token) : std::string();
    const std::string limitKey = wellFormed ? tokenHash : "peer " + request.peer;
    // The limit comes before Identify, so a refused request costs no storage lookup.
    if (!m_requestLimit.Allow(limitKey, now))
        return Error(429, "too many requests");
    if (route.needsPlayer) {
        if (!wellFormed)
            return Error(401, "sign in first");
        std::optional<PlayerIdentity> player = Identify(tokenHash);
        // An empty optional means the lookup failed, not that the token is unknown; answering 401
        // here would tell a signed-in player that the token is bad.
        if (!player)
            return StorageFailed();
        if (!player->found)
            return Error(401, "unknown token");
        call.player = std::move(*player);
    }
    // A GET body is ignored, and an empty one leaves call.body as {}. Handlers then refuse missing
    // fields themselves.
    if (request.method != "GET" && !request.body.empty()) {
        call.body = json::parse(request.body, nullptr, false);
        if (call.body.is_discarded() || !call.body.is_object())
            return Error(400, "the body must be a JSON object");
    }
    return (this->*route.handler)(call);
}

std::optional<PlayerIdentity> GameService::Identify(const std::string& tokenHash)
{
    if (std::optional<PlayerIdentity> known = m_identities.Find(tokenHash))
        return known;
    std::optional<PlayerIdentity> player = m_storage->FindPlayer(tokenHash);
    // A failed lookup is not remembered, so the next request asks storage again.
    if (player)
        m_identities.Remember(tokenHash, *player);
    return player;
}

ServiceResponse GameService::Health(const Call&)
{
    return Answer(200, json{{"status", "ok"}, {"storage", m_storage->Name()}});
}

ServiceResponse GameService::SignUp(const Call& call)
{
    // This limit is on top of the request limit and is keyed by sender, so sending a different
    // token does not open a fresh bucket.
    if (!m_signUpLimit.Allow("peer " + call.peer, static_cast<double>(call.now)))
        return Error(429, "too many new players");
    std::optional<std::string> name;
    // An absent name gets the default below; one that is present but invalid is refused rather
    // than replaced.
    if (call.body.contains("name") && !(name = NameField(call.body)))
        return Error(400, "a name is 1 to 32 characters of UTF-8 text");
    // Each random byte gives two hex digits: 8 bytes make the 16 digits IsValidUserId wants, 32
    // bytes the 64 of IsValidToken.
    const std::optional<std::string> userId = Secrets::RandomHex(UserIdLength / 2);
    const std::optional<std::string> token = Secrets::RandomHex(32);
    if (!userId || !token)
        return Error(503, "no random source");
    // Storage receives the token's hash, not the token, which goes out once, in the answer. A
    // userId starting 0a1b2c gets the name Player 0a1b2c, 13 characters of the 32 allowed.
    PlayerRecord player{*userId, Secrets::Sha256Hex(*token), name.value_or("Player " + userId->substr(0, 6)), call.now};
    if (!m_storage->CreatePlayer(player))
        return StorageFailed();
    return Answer(201, json{{"userId", player.userId}, {"name", player.name}, {"token", *token}});
}

ServiceResponse GameService::Me(const Call& call)
{
    // The name comes from storage on each call, so a Rename shows here even when the identity came
    // from m_identities.
    const std::optional<std::vector<Profile>> profiles = m_storage->LoadProfiles({call.player.userId});
    if (!profiles || profiles->empty())
        return StorageFailed();
    return Answer(200, json{{"userId", call.player.userId}, {"name", profiles->front().name}});
}

ServiceResponse GameService::Rename(const Call& call)
{
    const std::optional<std::string> name = NameField(call.body);
    if (!name)
        return Error(400, "a name is 1 to 32 characters of UTF-8 text");
    if (!m_storage->SetName(call.player.userId, *name))
        return StorageFailed();
    return Answer(200, json{{"userId", call.player.userId}, {"name", *name}});
}

ServiceResponse GameService::Profiles(const Call& call)
{
    std::vector<std::string> ids;
    const std::string list = call.target.Query("ids");
    for (std::size_t start = 0; start < list.size();) {
        // Without another comma, find gives npos and min turns it into the end. For "a,b" the loop
        // takes a from 0 and b from 2, then start is 4 and it ends. A leading comma adds an empty
        // id, refused below.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        ids.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    if (ids.empty() || ids.size() > MaxProfilesPerRequest)
        return Error(400, "ids: 1 to 50 user ids, comma separated");
    for (const std::string& id : ids) {
        if (!IsValidUserId(id))
            return Error(400, "malformed user id");
    }
    const std::optional<std::vector<Profile>> profiles = m_storage->LoadProfiles(ids);
    if (!profiles)
        return StorageFailed();
    // The array is created up front so that no profiles gives [] and not null, which AnswerParser
    // would refuse.
    json answer = {{"profiles", json::array()}};
    for (const Profile& profile : *profiles)
        answer["profiles"].push_back({{"userId", profile.userId}, {"name", profile.name}});
    return Answer(200, answer);
}

ServiceResponse GameService::Achievements(const Call& call)
{
    const std::optional<std::vector<AchievementState>> states = m_storage->LoadAchievements(call.player.userId);
    if (!states)
        return StorageFailed();
    json answer = {{"achievements", json::array()}};
    for (const AchievementState& state : *states)
        answer["achievements"].push_back(AchievementJson(state));
    return Answer(200, answer);
}

// An empty result means go on. Below the cap a new id is accepted; at the cap only one the player
// already has gets through: with a cap of 2 and a and b stored, a passes and c gets 409.
std::optional<ServiceResponse> GameService::RefuseNewAchievement(const Call& call, const std::string& id)
{
    const std::optional<std::vector<AchievementState>> states = m_storage->LoadAchievements(call.player.userId);
    if (!states)
        return StorageFailed();
    if (states->size() < m_config.maxAchievementsPerPlayer)
        return std::nullopt;
    for (const AchievementState& state : *states) {
        if (state.id == id)
            return std::nullopt;
    }
    return Error(409, "too many achievements");
}

ServiceResponse GameService::AchievementProgress(const Call& call)
{
    const std::string& id = call.params[0];
    const auto percent = call.body.find("percent");
    if (!IsValidId(id))
        return Error(400, "malformed achievement id");
    // The range is negated as a whole, so a value that fails both comparisons, as NaN does, is
    // refused. The type test must come before get, which throws on text.
    if (percent == call.body.end() || !percent->is_number() || !(percent->get<double>() >= 0.0 && percent->get<double>() <= 100.0))
        return Error(400, "percent: a number from 0 to 100");
    if (std::optional<ServiceResponse> refusal = RefuseNewAchievement(call, id))
        return *refusal;
    const std::optional<AchievementState> state = m_storage->RaiseAchievementPercent(call.player.userId, id, percent->get<double>());
    return state ? Answer(200, AchievementJson(*state)) : StorageFailed();
}

ServiceResponse GameService::AchievementSteps(const Call& call)
{
    const std::string& id = call.params[0];
    const std::optional<std::int64_t> steps = IntegerField(call.body, "steps", 1, MaxStepsPerCall);
    if (!IsValidId(id))
        return Error(400, "malformed achievement id");
    if (!steps)
        return Error(400, "steps: a whole number from 1 to 1000000");
    // Optional: numbered reports count once however often they are sent.
    const std::optional<std::int64_t> report = IntegerField(call.body, "report", 1, MaxReportNumber);
    // A bad report number is refused, not treated as absent, because the steps would then be
    // counted as unnumbered. An absent one is passed to storage as 0.
    if (call.body.contains("report") && !report)
        return Error(400, "report: a whole number from 1");
    if (std::optional<ServiceResponse> refusal = RefuseNewAchievement(call, id))
        return *refusal;
    const std::optional<AchievementState> state = m_storage->AddAchievementSteps(call.player.userId, id, *steps, report.value_or(0));
    return state ? Answer(200, AchievementJson(*state)) : StorageFailed();
}

bool GameService::IsKnownLeaderboard(const std::string& id) const
{
    // An empty configured set admits any well-formed id; otherwise the id must be listed.
    return IsValidId(id) && (m_config.leaderboards.empty() || m_config.leaderboards.count(id) != 0);
}

ServiceResponse GameService::ReportScore(const Call& call)
{
    const std::string& board = call.params[0];
    if (!IsKnownLeaderboard(board))
        return Error(404, "no such leaderboard");
    const std::optional<std::int64_t> score = IntegerField(call.body, "score", 0, ScoreRule::HighestScore);
    if (!score)
        return Error(400, "score: a whole number from 0 to 1000000");
    // The old best must be read before RecordScore, since both the limit and the answer are worked
    // out from it.
    const std::optional<BestScore> best = m_storage->FindBest(board, call.player.userId);
    if (!best)
        return StorageFailed();
    const std::int64_t allowed = m_config.scoreRule.HighestAllowed(*best, call.player.createdAt, call.now);
    // A score equal to the limit passes. AnswerParser::Report reads highestAllowed from this body.
    if (*score > allowed)
        return Answer(422, json{{"error", "the score rises faster than levels can be played"}, {"highestAllowed", allowed}});
    if (!m_storage->RecordScore(ScoreRecord{board, call.player.userId, *score, call.now}))
        return StorageFailed();
    // With an earlier best of 700 a score of 500 answers 700; with none found, best->score is
    // ignored and the answer is 500.
    return Answer(200, json{{"accepted", true}, {"best", best->found ? std::max(best->score, *score) : *score}});
}

ServiceResponse GameService::LoadScores(const Call& call)
{
    const std::string& board = call.params[0];
    const std::optional<int> rows = RowsParam(call.target);
    if (!IsKnownLeaderboard(board))
        return Error(404, "no such leaderboard");
    if (!rows)
        return Error(400, "rows: 1 to 30");
    PageLoader loader(*m_storage);
    std::optional<json> page;
    // A page token takes precedence: start and span are then neither read nor checked.
    if (call.target.HasQuery("page")) {
        const std::optional<PageToken> token = PageToken::Parse(call.target.Query("page"));
        if (!token)
            return Error(400, "malformed page token");
        page = loader.PageAt(board, *token, call.player.userId, *rows);
    } else {
        const std::optional<TimeSpan> span = ParseTimeSpan(call.target.Query("span", "all"));
        const std::string start = call.target.Query("start", "top");
        if (!span || (start != "top" && start != "player"))
            return Error(400, "start: top or player; span: daily, weekly or all");
        const BoardPeriod collection{board, *span, PeriodOf(*span, call.now)};
        page = loader.FirstPage(collection, start == "player", call.player.userId, *rows);
    }
    return page ? Answer(200, *page) : StorageFailed();
}

ServiceResponse GameService::LoadOwnEntry(const Call& call)
{
    const std::string& board = call.params[0];
    // An absent span reads as all, as in LoadScores.
    const std::optional<TimeSpan> span = ParseTimeSpan(call.target.Query("span", "all"));
    if (!IsKnownLeaderboard(board))
        return Error(404, "no such leaderboard");
    if (!span)
        return Error(400, "span: daily, weekly or all");
    const std::optional<json> answer =
        PageLoader(*m_storage).OwnEntryAnswer(BoardPeriod{board, *span, PeriodOf(*span, call.now)}, call.player.userId);
    return answer ? Answer(200, *answer) : StorageFailed();
}

} // namespace services
